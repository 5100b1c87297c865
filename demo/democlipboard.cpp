/*
 * Keeps copied pages on the system clipboard as text: a compact JSON object holding a type and an
 * array of page records. Depending on the navigator form, that text is bare or has the prefix in
 * front. pages() strips the prefix when present, so it reads either form. setForm rewrites
 * whatever pages are held in the new form.
 */
#include "democlipboard.h"

#include "demopagerecord.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

const QString DemoClipboard::type = QStringLiteral("vqzslide/demo");
const QString DemoClipboard::prefix = QStringLiteral("vqzslide:");

namespace {
const QString typeKey = QStringLiteral("type");
const QString pagesKey = QStringLiteral("pages");
} // namespace

void DemoClipboard::setForm(DemoNavigatorKind form)
{
    // The same form needs no rewrite.
    if (form == m_form)
        return;
    m_form = form;
    // Read after the form changes; reading accepts either form, so the pages held in the old one
    // are still found.
    const QJsonArray held = pages();
    if (!held.isEmpty())
        write(held);
}

void DemoClipboard::put(const QVector<DemoSlide *> &slides)
{
    QJsonArray records;
    for (DemoSlide *slide : slides)
        records.append(DemoPageRecord::capture(slide));
    write(records);
}

void DemoClipboard::write(const QJsonArray &pages)
{
    const QJsonObject copied{{typeKey, type}, {pagesKey, pages}};
    const QString json = QString::fromUtf8(QJsonDocument(copied).toJson(QJsonDocument::Compact));
    // The on-demand navigator gets the bare JSON; the other form gets the prefix in front.
    QGuiApplication::clipboard()->setText(m_form == DemoNavigatorKind::OnDemand ? json : prefix + json);
}

QJsonArray DemoClipboard::pages() const
{
    QString text = QGuiApplication::clipboard()->text();
    if (text.startsWith(prefix))
        text = text.mid(prefix.size());
    const QJsonObject copied = QJsonDocument::fromJson(text.toUtf8()).object();
    // Text that is not JSON gives an empty object, which fails this check, so any other clipboard
    // text yields no pages.
    if (!copied.value(typeKey).toString().startsWith(QLatin1String("vqzslide")))
        return {};
    return copied.value(pagesKey).toArray();
}
