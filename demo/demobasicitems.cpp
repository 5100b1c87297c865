/*
 * Turns the demo's six plain graphics items into JSON objects and back, and registers a factory
 * for each kind name. Each item's toJson starts from describeBase with its kind, then adds its
 * geometry, and shapes add pen and fill through describeOutline. Each applyJson reads back in the
 * same order: applyBase, then geometry, then applyOutline. The DemoItemJson helpers hold the
 * shared encodings of colours, pens, painter paths and rectangles. Their readers fall back to
 * defaults or clamp when a field is missing or out of range, so a partial object still yields a
 * usable item.
 */
#include "demobasicitems.h"

#include <QBuffer>
#include <QFont>
#include <QJsonArray>
#include <QPen>

namespace {

// Replaces all of the item's flags with movable and selectable, so any flag set earlier is
// dropped; the constructors here call it as their last step.
template<class Item>
void makeEditable(Item *item)
{
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
}

} // namespace

namespace DemoItemJson {
void describeOutline(QJsonObject &json, const QAbstractGraphicsShapeItem *item);
void applyOutline(QAbstractGraphicsShapeItem *item, const QJsonObject &json);


// Alpha comes first, as "#AARRGGBB", so a translucent colour keeps its alpha when it is read back
// through the QColor string constructor.
QString colour(const QColor &c)
{
    return c.name(QColor::HexArgb);
}

// An empty or unparseable string gives an invalid colour, and then the fallback is returned
// instead; for example "" with the default fallback reads as black.
QColor colour(const QJsonValue &value, const QColor &fallback)
{
    const QColor c(value.toString());
    return c.isValid() ? c : fallback;
}

// A pen that draws nothing is stored only as {"none": true}; any other pen keeps its colour,
// width, and cap and join as their integer enum values.
QJsonObject pen(const QPen &p)
{
    if (p.style() == Qt::NoPen)
        return QJsonObject{{QStringLiteral("none"), true}};
    return QJsonObject{{QStringLiteral("colour"), colour(p.color())},
                       {QStringLiteral("width"), p.widthF()},
                       {QStringLiteral("cap"), int(p.capStyle())},
                       {QStringLiteral("join"), int(p.joinStyle())}};
}

// An empty object or "none" gives no pen, so a missing "pen" field draws no stroke. Width defaults
// to 1 and is clamped to 0..1000, and a missing colour reads as black. A cap other than flat or
// round becomes square, and a join other than miter or round becomes bevel, so an unknown value
// such as 7 reads as square and bevel.
QPen pen(const QJsonObject &json)
{
    if (json.isEmpty() || json.value(QStringLiteral("none")).toBool())
        return QPen(Qt::NoPen);
    QPen p(colour(json.value(QStringLiteral("colour"))));
    p.setWidthF(qBound(0.0, json.value(QStringLiteral("width")).toDouble(1), 1000.0));
    const int cap = json.value(QStringLiteral("cap")).toInt(Qt::SquareCap);
    p.setCapStyle(cap == Qt::FlatCap || cap == Qt::RoundCap ? Qt::PenCapStyle(cap) : Qt::SquareCap);
    const int join = json.value(QStringLiteral("join")).toInt(Qt::BevelJoin);
    p.setJoinStyle(join == Qt::MiterJoin || join == Qt::RoundJoin ? Qt::PenJoinStyle(join) : Qt::BevelJoin);
    return p;
}

QJsonArray path(const QPainterPath &p)
{
    // One entry per element: [type, x, y]; curves keep their control points.
    QJsonArray elements;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        elements.append(QJsonArray{int(e.type), e.x, e.y});
    }
    return elements;
}

// Missing coordinates read as 0, and any type other than move or curve, including a stray
// curve-data entry, is drawn as a line to its point.
QPainterPath path(const QJsonArray &json)
{
    QPainterPath p;
    for (int i = 0; i < json.size(); ++i) {
        const QJsonArray e = json.at(i).toArray();
        // For a curve entry this point is its first control point; the second control point and
        // the end point are in the two entries that follow.
        const QPointF at(e.at(1).toDouble(), e.at(2).toDouble());
        switch (e.at(0).toInt()) {
        case QPainterPath::MoveToElement:
            p.moveTo(at);
            break;
        case QPainterPath::CurveToElement: {
            // A curve is its element and the two data elements after it.
            if (i + 2 >= json.size())
                return p;
            const QJsonArray c2 = json.at(i + 1).toArray();
            const QJsonArray end = json.at(i + 2).toArray();
            p.cubicTo(at, QPointF(c2.at(1).toDouble(), c2.at(2).toDouble()),
                      QPointF(end.at(1).toDouble(), end.at(2).toDouble()));
            // Skips the two data entries already used, so they are not read again as lines.
            i += 2;
            break;
        }
        default:
            p.lineTo(at);
            break;
        }
    }
    return p;
}

QJsonObject rect(const QRectF &r)
{
    return QJsonObject{{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
                       {QStringLiteral("w"), r.width()}, {QStringLiteral("h"), r.height()}};
}

// Missing fields read as 0, so an absent "rect" gives an empty rectangle at the origin.
QRectF rect(const QJsonObject &json)
{
    return QRectF(json.value(QStringLiteral("x")).toDouble(), json.value(QStringLiteral("y")).toDouble(),
                  json.value(QStringLiteral("w")).toDouble(), json.value(QStringLiteral("h")).toDouble());
}

// The pen and the fill of a shape.
void describeOutline(QJsonObject &json, const QAbstractGraphicsShapeItem *item)
{
    json.insert(QStringLiteral("pen"), pen(item->pen()));
    // Only the brush colour is kept, and an empty string stands for no brush, so any brush with a
    // style reads back as a solid fill of that colour.
    json.insert(QStringLiteral("fill"), item->brush().style() == Qt::NoBrush ? QString() : colour(item->brush().color()));
}

void applyOutline(QAbstractGraphicsShapeItem *item, const QJsonObject &json)
{
    item->setPen(pen(json.value(QStringLiteral("pen")).toObject()));
    const QString fill = json.value(QStringLiteral("fill")).toString();
    // An empty fill gives a default QBrush, which fills nothing.
    item->setBrush(fill.isEmpty() ? QBrush() : QBrush(QColor(fill)));
}

} // namespace DemoItemJson

using namespace DemoItemJson;

DemoRectItem::DemoRectItem(const QRectF &r)
{
    setRect(r);
    makeEditable(this);
}
// Matches the name this class is registered under in registerDemoBasicItemKinds, and describeBase
// stores it with the item.
QString DemoRectItem::kind() const { return QStringLiteral("rect"); }
QJsonObject DemoRectItem::toJson() const
{
    // The shared fields come first, then this item's own fields are added to the same object.
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("rect"), DemoItemJson::rect(rect()));
    describeOutline(json, this);
    return json;
}
void DemoRectItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    setRect(DemoItemJson::rect(json.value(QStringLiteral("rect")).toObject()));
    applyOutline(this, json);
}

DemoEllipseItem::DemoEllipseItem(const QRectF &r)
{
    setRect(r);
    makeEditable(this);
}
QString DemoEllipseItem::kind() const { return QStringLiteral("ellipse"); }
QJsonObject DemoEllipseItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("rect"), DemoItemJson::rect(rect()));
    describeOutline(json, this);
    return json;
}
void DemoEllipseItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    setRect(DemoItemJson::rect(json.value(QStringLiteral("rect")).toObject()));
    applyOutline(this, json);
}

DemoLineItem::DemoLineItem(const QLineF &l)
{
    setLine(l);
    makeEditable(this);
}
QString DemoLineItem::kind() const { return QStringLiteral("line"); }
QJsonObject DemoLineItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    // Stored as four numbers, x1, y1, x2, y2. A line has no fill, so only its pen is kept.
    json.insert(QStringLiteral("line"), QJsonArray{line().x1(), line().y1(), line().x2(), line().y2()});
    json.insert(QStringLiteral("pen"), DemoItemJson::pen(pen()));
    return json;
}
void DemoLineItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    const QJsonArray l = json.value(QStringLiteral("line")).toArray();
    // Missing entries read as 0, so an absent "line" gives a zero-length line at the origin.
    setLine(QLineF(l.at(0).toDouble(), l.at(1).toDouble(), l.at(2).toDouble(), l.at(3).toDouble()));
    setPen(DemoItemJson::pen(json.value(QStringLiteral("pen")).toObject()));
}

DemoCaptionItem::DemoCaptionItem(const QString &text)
{
    setPlainText(text);
    makeEditable(this);
}
QString DemoCaptionItem::kind() const { return QStringLiteral("caption"); }
QJsonObject DemoCaptionItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("text"), toPlainText());
    json.insert(QStringLiteral("family"), font().family());
    json.insert(QStringLiteral("pixelSize"), font().pixelSize());
    json.insert(QStringLiteral("bold"), font().bold());
    json.insert(QStringLiteral("colour"), colour(defaultTextColor()));
    return json;
}
void DemoCaptionItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    setPlainText(json.value(QStringLiteral("text")).toString());
    // A missing family falls back to "DejaVu Sans".
    QFont f(json.value(QStringLiteral("family")).toString(QStringLiteral("DejaVu Sans")));
    // A missing size gives 24 pixels, and any stored size is clamped to 1..2000.
    f.setPixelSize(qBound(1, json.value(QStringLiteral("pixelSize")).toInt(24), 2000));
    f.setBold(json.value(QStringLiteral("bold")).toBool());
    setFont(f);
    // A missing or invalid colour gives dark grey.
    setDefaultTextColor(colour(json.value(QStringLiteral("colour")), QColor(0x33, 0x33, 0x33)));
}

DemoPictureItem::DemoPictureItem(const QPixmap &pixmap)
{
    setPixmap(pixmap);
    // Smooth transformation filters the picture when it is scaled or rotated.
    setTransformationMode(Qt::SmoothTransformation);
    makeEditable(this);
}
QString DemoPictureItem::kind() const { return QStringLiteral("picture"); }
QJsonObject DemoPictureItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    // Encodes the pixmap as PNG in memory, then stores it as Base64 text, because JSON holds no
    // raw bytes.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixmap().save(&buffer, "PNG");
    json.insert(QStringLiteral("png"), QString::fromLatin1(png.toBase64()));
    return json;
}
void DemoPictureItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    QPixmap picture;
    // Data that is empty or not a PNG leaves the pixmap null, and the item then shows nothing.
    picture.loadFromData(QByteArray::fromBase64(json.value(QStringLiteral("png")).toString().toLatin1()), "PNG");
    setPixmap(picture);
}

DemoPathItem::DemoPathItem(const QPainterPath &p)
{
    setPath(p);
    makeEditable(this);
}
QString DemoPathItem::kind() const { return QStringLiteral("path"); }
QJsonObject DemoPathItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("path"), DemoItemJson::path(path()));
    describeOutline(json, this);
    return json;
}
void DemoPathItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    setPath(DemoItemJson::path(json.value(QStringLiteral("path")).toArray()));
    applyOutline(this, json);
}

// Each factory ignores the JSON it is given and returns an item with default geometry; until this
// runs, none of these six kinds has a factory registered.
void registerDemoBasicItemKinds()
{
    DemoLessonItem::registerKind(QStringLiteral("rect"), [](const QJsonObject &) { return new DemoRectItem(); });
    DemoLessonItem::registerKind(QStringLiteral("ellipse"), [](const QJsonObject &) { return new DemoEllipseItem(); });
    DemoLessonItem::registerKind(QStringLiteral("line"), [](const QJsonObject &) { return new DemoLineItem(); });
    DemoLessonItem::registerKind(QStringLiteral("caption"), [](const QJsonObject &) { return new DemoCaptionItem(); });
    DemoLessonItem::registerKind(QStringLiteral("picture"), [](const QJsonObject &) { return new DemoPictureItem(); });
    DemoLessonItem::registerKind(QStringLiteral("path"), [](const QJsonObject &) { return new DemoPathItem(); });
}
