#include "lmslideclipboard.h"

#include <nlohmann/json.hpp>

namespace {
const QLatin1String slideTypePrefix("vqzslide");
}

bool LmSlideClipboard::isCopiedSlideObject(const QString &text)
{
    // Not QJsonDocument: Qt 5.15's JSON reader leaks the earlier value of a
    // key that an object repeats when that value is an object or an array,
    // and the clipboard is read again every time the context menu opens.
    const QByteArray utf8 = text.toUtf8();
    const nlohmann::json document =
        nlohmann::json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return false;
    // Of a repeated key the last value counts, as with QJsonDocument.
    const auto type = document.find("type");
    if (type == document.end() || !type->is_string())
        return false;
    return QString::fromStdString(type->get_ref<const std::string &>()).startsWith(slideTypePrefix, Qt::CaseInsensitive);
}

bool LmSlideClipboard::isCopiedSlideText(const QString &text)
{
    return text.startsWith(slideTypePrefix, Qt::CaseInsensitive);
}
