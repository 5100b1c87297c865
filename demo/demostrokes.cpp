/*
 * Provides two lesson items drawn on the canvas: pen strokes and star stamps, both
 * QGraphicsPathItems. A stroke keeps its points and a tool identifier. After the constructor,
 * setPoints, applyJson or any addPoint that is not skipped, the item rebuilds its smoothed path
 * and pen so that its bounds and hit tests match the tool's width. paint then picks a style by
 * tool, and any unknown tool gets the plain smooth line. Both items save to JSON, with a stroke's
 * points as a flat list of x and y values, and registerDemoInkItemKinds maps the kind names
 * "stroke" and "stamp" to factories that make default items.
 */
#include "demostrokes.h"

#include "democanvas.h"
#include "demobasicitems.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace {

// Tool identifiers compared against m_tool in the width and paint choices. Any other string falls
// through to the plain branches.
const QString smooth = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
const QString chalk = QStringLiteral("ID_ITEM_STROKE_CHALK");
const QString freehand = QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND");
const QString highlighter = QStringLiteral("ID_ITEM_STROKE_FLUORESCENT");
const QString brushPen = QStringLiteral("ID_ITEM_STROKE_BRUSH");
const QString texture = QStringLiteral("ID_ITEM_STROKE_TEXTURE");
const QString fountain = QStringLiteral("ID_ITEM_STROKE_PAI");

// The centre line through the points, smoothed with quadratic curves
// between their midpoints.
QPainterPath centreLine(const QPolygonF &points, bool closed)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    if (points.size() < 3) {
        for (int i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
    } else {
        // Example with points A, B, C, D: a curve through control point B ends at the midpoint of
        // B and C, a curve through C ends at the midpoint of C and D, and a straight line reaches
        // D. A single point gives only moveTo.
        for (int i = 1; i < points.size() - 1; ++i)
            path.quadTo(points.at(i), (points.at(i) + points.at(i + 1)) / 2);
        path.lineTo(points.last());
    }
    // Only the freehand tool closes its shape.
    if (closed)
        path.closeSubpath();
    return path;
}

// Grain for chalk: specks of the colour with gaps between them.
QBrush chalkGrain(const QColor &colour)
{
    // A 48-pixel tile that the brush repeats along the stroke.
    QImage grain(48, 48, QImage::Format_ARGB32_Premultiplied);
    grain.fill(Qt::transparent);
    QRandomGenerator random(7); // the same grain on every page and every run
    for (int y = 0; y < grain.height(); ++y) {
        for (int x = 0; x < grain.width(); ++x) {
            // About 62 of every 100 pixels get an alpha from 150 to 254, and the rest stay
            // transparent, which leaves the gaps.
            const int alpha = int(random.bounded(100)) < 62 ? 150 + int(random.bounded(105)) : 0;
            QColor c = colour;
            c.setAlpha(alpha);
            grain.setPixelColor(x, y, c);
        }
    }
    return QBrush(grain);
}

// Stripes for the texture pen: the colour and a lighter shade of it.
QBrush stripes(const QColor &colour)
{
    QImage tile(12, 12, QImage::Format_ARGB32_Premultiplied);
    tile.fill(colour.lighter(170));
    QPainter p(&tile);
    p.setPen(QPen(colour, 3));
    // The three diagonals satisfy x + y = 12, 0 and 24. That spacing matches the 12-pixel tile,
    // and the lines run past the edges, so the stripes meet across the tile borders when the tile
    // repeats.
    p.drawLine(-2, 14, 14, -2);
    p.drawLine(-8, 8, 8, -8);
    p.drawLine(4, 20, 20, 4);
    return QBrush(tile);
}

// Segment by segment, each as wide as widthAt says (0 to 1 along the line).
template<class WidthAt>
void drawVarying(QPainter *painter, const QPolygonF &points, const QColor &colour, WidthAt widthAt)
{
    // widthAt gets the segment index (1 to n-1) and the segment length. A single point is drawn as
    // a dot with index 0, and an empty polygon draws nothing.
    const int n = points.size();
    if (n == 1) {
        painter->setPen(QPen(colour, widthAt(0, 0.0), Qt::SolidLine, Qt::RoundCap));
        painter->drawPoint(points.first());
        return;
    }
    for (int i = 1; i < n; ++i) {
        const QLineF segment(points.at(i - 1), points.at(i));
        // Width never drops below 0.5, so tapered or fast segments still show.
        painter->setPen(QPen(colour, qMax(0.5, widthAt(i, segment.length())), Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(segment);
    }
}

void paintSelection(QPainter *painter, const QRectF &bounds, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Like every lesson item: marked as selected only where it is edited.
    if (!(option->state & QStyle::State_Selected) || !DemoCanvas::isEditingSurface(widget))
        return;
    // Pen width 0 is cosmetic: one pixel at any zoom.
    painter->setPen(QPen(QColor(0x00, 0x9f, 0x5b), 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bounds);
}

} // namespace

// An empty tool becomes the smooth line.
DemoStrokeItem::DemoStrokeItem(const QString &tool, const QColor &colour, qreal width)
    : m_tool(tool.isEmpty() ? smooth : tool)
    , m_colour(colour)
    , m_width(width)
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    // Builds the geometry at once, even with no points yet.
    updateGeometry();
}

QString DemoStrokeItem::tool() const { return m_tool; }
QColor DemoStrokeItem::colour() const { return m_colour; }
qreal DemoStrokeItem::width() const { return m_width; }
QPolygonF DemoStrokeItem::points() const { return m_points; }

void DemoStrokeItem::setPoints(const QPolygonF &points)
{
    m_points = points;
    updateGeometry();
}

void DemoStrokeItem::addPoint(const QPointF &point)
{
    // A pointer at rest adds nothing.
    if (!m_points.isEmpty() && QLineF(m_points.last(), point).length() < 0.5)
        return;
    m_points.append(point);
    updateGeometry();
}

// Example with width 4: highlighter 20, brush and texture 12, chalk and fountain 7.2, and any
// other tool 4.
qreal DemoStrokeItem::drawnWidth() const
{
    if (m_tool == highlighter)
        return m_width * 5;
    if (m_tool == brushPen || m_tool == texture)
        return m_width * 3;
    if (m_tool == chalk || m_tool == fountain)
        return m_width * 1.8;
    return m_width;
}

void DemoStrokeItem::updateGeometry()
{
    // The path item's own geometry: bounds and hit tests follow the line.
    prepareGeometryChange();
    setPath(centreLine(m_points, m_tool == freehand));
    // The pen carries drawnWidth, so the item's shape and bounds cover the line as the tool draws
    // it.
    setPen(QPen(m_colour, drawnWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A filled brush makes the inside of a freehand shape part of its shape.
    setBrush(m_tool == freehand ? QBrush(m_colour) : QBrush());
}

void DemoStrokeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // paint reuses only the stored path. Each branch chooses its own pen, so the item's pen
    // matters here only for the geometry.
    const QPainterPath line = path();
    if (m_tool == chalk) {
        painter->strokePath(line, QPen(chalkGrain(m_colour), drawnWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else if (m_tool == highlighter) {
        QColor c = m_colour;
        c.setAlpha(90);
        painter->strokePath(line, QPen(c, drawnWidth(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    } else if (m_tool == texture) {
        painter->strokePath(line, QPen(stripes(m_colour), drawnWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else if (m_tool == brushPen) {
        // Swells in the middle and tapers at both ends.
        const int n = qMax(1, m_points.size() - 1);
        // Example with 5 points (n = 4): segment 2 is full width, segments 1 and 3 are about 0.75
        // of it, and segment 4 is 0.15, because sin(pi) = 0.
        drawVarying(painter, m_points, m_colour,
                    [this, n](int i, qreal) { return drawnWidth() * (0.15 + 0.85 * qSin(M_PI * qreal(i) / n)); });
    } else if (m_tool == fountain) {
        // Thin where the hand moved fast, full where it went slowly.
        drawVarying(painter, m_points, m_colour,
                    [this](int, qreal length) { return drawnWidth() * qBound(0.3, 1.2 - length / 40.0, 1.0); });
    } else if (m_tool == freehand) {
        // A faint fill inside, with the outline at the plain width rather than drawnWidth.
        QColor fill = m_colour;
        fill.setAlpha(45);
        painter->setBrush(fill);
        painter->setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(line);
    } else {
        painter->strokePath(line, QPen(m_colour, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Drawn last, over the ink.
    paintSelection(painter, boundingRect(), option, widget);
}

QString DemoStrokeItem::kind() const { return QStringLiteral("stroke"); }

QJsonObject DemoStrokeItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("tool"), m_tool);
    json.insert(QStringLiteral("colour"), DemoItemJson::colour(m_colour));
    json.insert(QStringLiteral("width"), m_width);
    QJsonArray points;
    // Points are flattened to x0, y0, x1, y1 and so on. applyJson reads them back in pairs.
    for (const QPointF &p : m_points) {
        points.append(p.x());
        points.append(p.y());
    }
    json.insert(QStringLiteral("points"), points);
    return json;
}

void DemoStrokeItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    m_tool = json.value(QStringLiteral("tool")).toString(smooth);
    m_colour = DemoItemJson::colour(json.value(QStringLiteral("colour")));
    // Missing widths default to 4, and any width is kept between 0.5 and 200.
    m_width = qBound(0.5, json.value(QStringLiteral("width")).toDouble(4), 200.0);
    const QJsonArray numbers = json.value(QStringLiteral("points")).toArray();
    QPolygonF points;
    // An odd count drops the trailing number.
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        points.append(QPointF(numbers.at(i).toDouble(), numbers.at(i + 1).toDouble()));
    // setPoints rebuilds the geometry, which also picks up the tool and width read above.
    setPoints(points);
}

DemoStampItem::DemoStampItem(const QColor &colour, qreal size)
    : m_colour(colour)
    , m_size(size)
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    updateShape();
}

void DemoStampItem::updateShape()
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices alternate between the outer radius and 0.4 of it, starting at the top and
        // stepping 36 degrees. Example with size 60: the radii are 30 and 12.
        const qreal r = (i % 2 ? 0.4 : 1.0) * m_size / 2;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(r * qCos(a), r * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    prepareGeometryChange();
    setPath(path);
    setPen(QPen(m_colour.darker(130), 2));
    setBrush(m_colour);
}

// Draws with the pen and brush set by updateShape: an outline darker than the fill.
void DemoStampItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(path());
    paintSelection(painter, boundingRect(), option, widget);
}

QString DemoStampItem::kind() const { return QStringLiteral("stamp"); }

QJsonObject DemoStampItem::toJson() const
{
    QJsonObject json = describeBase(this, kind());
    json.insert(QStringLiteral("colour"), DemoItemJson::colour(m_colour));
    json.insert(QStringLiteral("size"), m_size);
    return json;
}

void DemoStampItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    m_colour = DemoItemJson::colour(json.value(QStringLiteral("colour")), Qt::red);
    // Missing sizes default to 60, and any size is kept between 4 and 2000.
    m_size = qBound(4.0, json.value(QStringLiteral("size")).toDouble(60), 2000.0);
    updateShape();
}

void registerDemoInkItemKinds()
{
    // The factories ignore the JSON and make default items.
    DemoLessonItem::registerKind(QStringLiteral("stroke"), [](const QJsonObject &) { return new DemoStrokeItem(); });
    DemoLessonItem::registerKind(QStringLiteral("stamp"), [](const QJsonObject &) { return new DemoStampItem(); });
}
