#include "lmslideclipboard.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QLatin1String slideTypePrefix("vqzslide");
}

bool LmSlideClipboard::isCopiedSlideObject(const QString &text)
{
    // Anything but a JSON object yields an empty object, hence an empty type.
    const QString type = QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("type")).toString();
    return type.startsWith(slideTypePrefix, Qt::CaseInsensitive);
}

bool LmSlideClipboard::isCopiedSlideText(const QString &text)
{
    return text.startsWith(slideTypePrefix, Qt::CaseInsensitive);
}
