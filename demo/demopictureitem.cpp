/*
 * Keeps a movable, selectable picture in lesson JSON. toJson adds the picture as base64 PNG text
 * under "png" to the base description. The factory that registerKind registers builds an empty
 * item and fills it through applyJson, which decodes the same field.
 */
#include "demopictureitem.h"

#include <QBuffer>

const QString DemoPictureItem::kindName = QStringLiteral("picture");

DemoPictureItem::DemoPictureItem(const QPixmap &picture)
    : QGraphicsPixmapItem(picture)
{
    setFlags(ItemIsSelectable | ItemIsMovable);
    setTransformationMode(Qt::SmoothTransformation);
}

void DemoPictureItem::registerKind()
{
    DemoLessonItem::registerKind(kindName, [](const QJsonObject &json) -> QGraphicsItem * {
        auto *item = new DemoPictureItem;
        item->applyJson(json);
        return item;
    });
}

QString DemoPictureItem::kind() const
{
    return kindName;
}

QJsonObject DemoPictureItem::toJson() const
{
    QJsonObject json = describeBase(this, kindName);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixmap().save(&buffer, "PNG");
    // Base64 turns the binary PNG into ASCII, so the Latin-1 conversion here and in applyJson
    // loses nothing.
    json.insert(QStringLiteral("png"), QString::fromLatin1(png.toBase64()));
    return json;
}

void DemoPictureItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    QPixmap picture;
    // Data that is no picture leaves the item empty rather than failing the
    // whole lesson.
    picture.loadFromData(QByteArray::fromBase64(json.value(QStringLiteral("png")).toString().toLatin1()), "PNG");
    setPixmap(picture);
}
