/*
 * Draws a picker shape or a compass arc inside its rectangle, and records the user's moves and
 * resizes as undoable edits. The outline comes from DemoShapePath for picker shapes or is built
 * here for arcs, and it feeds painting, bounds and hit testing alike. A press takes a JSON
 * snapshot of the item. A drag on the corner handle of a selected item resizes the rectangle;
 * otherwise the base class moves the item. On release the JSON is compared with the snapshot, and
 * one DemoEditItemCommand is pushed onto the shared history given to setHistory.
 */
#include "demoshapeitem.h"

#include "democanvas.h"
#include "demoitemcommands.h"
#include "demoshapepath.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>

const QString DemoShapeItem::kindName = QStringLiteral("shape");
const QString DemoShapeItem::arcShape = QStringLiteral("arc");

namespace {
// One history serves every shape item. A QPointer reads as null once the stack is deleted, so
// pushes are then skipped instead of reaching a deleted object.
QPointer<QUndoStack> &shapeHistory()
{
    static QPointer<QUndoStack> history;
    return history;
}
// Side of the square resize handle, in item units; it also widens the bounding rectangle so the
// handle is repainted.
constexpr qreal handleSize = 12;
} // namespace

DemoShapeItem::DemoShapeItem(const QString &shape, const QRectF &rect, const DemoShapeStyle &style)
    : m_shape(shape)
    , m_rect(rect)
    , m_style(style)
{
    setFlags(ItemIsSelectable | ItemIsMovable);
}

void DemoShapeItem::registerKind()
{
    // Lesson files build shapes through this factory: an empty item whose every field, style
    // included, is then taken from the JSON.
    DemoLessonItem::registerKind(kindName, [](const QJsonObject &json) -> QGraphicsItem * {
        auto *item = new DemoShapeItem(QString(), QRectF(), DemoShapeStyle::defaults());
        item->applyJson(json);
        return item;
    });
}

void DemoShapeItem::setHistory(QUndoStack *history)
{
    shapeHistory() = history;
}

QString DemoShapeItem::shapeId() const { return m_shape; }
QRectF DemoShapeItem::shapeRect() const { return m_rect; }
DemoShapeStyle DemoShapeItem::style() const { return m_style; }
qreal DemoShapeItem::startAngle() const { return m_startAngle; }
qreal DemoShapeItem::spanAngle() const { return m_spanAngle; }

void DemoShapeItem::setShapeRect(const QRectF &rect)
{
    // prepareGeometryChange comes before each change that can move the outline, so the scene drops
    // the old bounding rectangle before it changes.
    prepareGeometryChange();
    m_rect = rect;
}

void DemoShapeItem::setStyle(const DemoShapeStyle &style)
{
    prepareGeometryChange();
    m_style = style;
}

void DemoShapeItem::setArc(qreal startAngle, qreal spanAngle)
{
    prepareGeometryChange();
    m_startAngle = startAngle;
    // Sweeps beyond a full turn are clamped; for example 450 becomes 360, which outline() draws as
    // a whole ellipse.
    m_spanAngle = qBound<qreal>(-360, spanAngle, 360);
}

QRectF DemoShapeItem::handleRect() const
{
    // Normalized so the handle sits at the visual bottom-right even after a drag up or left. For
    // example, a 100 by 50 rectangle at 0,0 gives a handle from 94,44 to 106,56.
    const QRectF r = m_rect.normalized();
    return QRectF(r.right() - handleSize / 2, r.bottom() - handleSize / 2, handleSize, handleSize);
}

QString DemoShapeItem::kind() const
{
    return kindName;
}

QJsonObject DemoShapeItem::toJson() const
{
    QJsonObject json = describeBase(this, kindName);
    json.insert(QStringLiteral("shape"), m_shape);
    json.insert(QStringLiteral("rect"), QJsonObject{{QStringLiteral("x"), m_rect.x()},
                                                    {QStringLiteral("y"), m_rect.y()},
                                                    {QStringLiteral("width"), m_rect.width()},
                                                    {QStringLiteral("height"), m_rect.height()}});
    json.insert(QStringLiteral("style"), m_style.toJson());
    // Angles are written only for arcs; path building ignores them for the other shapes.
    if (m_shape == arcShape) {
        json.insert(QStringLiteral("startAngle"), m_startAngle);
        json.insert(QStringLiteral("spanAngle"), m_spanAngle);
    }
    return json;
}

void DemoShapeItem::applyJson(const QJsonObject &json)
{
    applyBase(this, json);
    prepareGeometryChange();
    m_shape = json.value(QStringLiteral("shape")).toString();
    const QJsonObject rect = json.value(QStringLiteral("rect")).toObject();
    m_rect = QRectF(rect.value(QStringLiteral("x")).toDouble(), rect.value(QStringLiteral("y")).toDouble(),
                    rect.value(QStringLiteral("width")).toDouble(), rect.value(QStringLiteral("height")).toDouble());
    // DemoShapeStyle::of reads a style kept under a key, so the saved style is wrapped under a
    // placeholder key to reuse its range checks and defaults.
    m_style = DemoShapeStyle::of(QJsonObject{{QStringLiteral("s"), json.value(QStringLiteral("style"))}},
                                 QStringLiteral("s"));
    // Missing angles fall back to a whole circle starting at zero, the same as a newly built item.
    m_startAngle = json.value(QStringLiteral("startAngle")).toDouble(0);
    m_spanAngle = qBound<qreal>(-360, json.value(QStringLiteral("spanAngle")).toDouble(360), 360);
    update();
}

QPainterPath DemoShapeItem::outline() const
{
    if (m_shape != arcShape)
        return DemoShapePath::path(m_shape, m_rect);
    QPainterPath path;
    const QRectF r = m_rect.normalized();
    // A sweep of 360 or more draws the closed ellipse. Otherwise arcMoveTo first puts the current
    // point on the arc's start, so no line joins the arc from the path's origin.
    if (qAbs(m_spanAngle) >= 360) {
        path.addEllipse(r);
    } else {
        path.arcMoveTo(r, m_startAngle);
        path.arcTo(r, m_startAngle, m_spanAngle);
    }
    return path;
}

QRectF DemoShapeItem::boundingRect() const
{
    // The margin is half the pen width for the stroke plus the handle size, for the handle that
    // reaches past the corner. The result is united with the rectangle, because the dashed
    // selection frame is drawn on it even where the outline is smaller, as for a segment.
    const qreal margin = m_style.lineWidth / 2 + handleSize;
    return outline().boundingRect().united(m_rect.normalized()).adjusted(-margin, -margin, margin, margin);
}

QPainterPath DemoShapeItem::shape() const
{
    // Open lines are hard to hit: a band around them takes the pointer.
    QPainterPathStroker stroker;
    // For example, a 3-unit line gets a 10-unit band, 5 on each side; lines wider than 10 use
    // their own width.
    stroker.setWidth(qMax<qreal>(m_style.lineWidth, 10));
    QPainterPath hit = stroker.createStroke(outline());
    // Closed shapes also take the pointer on their inside; open lines and arcs take it only on the
    // band.
    if (!DemoShapePath::isOpen(m_shape) && m_shape != arcShape)
        hit.addPath(outline());
    // The handle takes presses only while the item is selected, which matches where
    // mousePressEvent looks for it.
    if (isSelected())
        hit.addRect(handleRect());
    return hit;
}

void DemoShapeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_style.lineColor, m_style.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline());
    // Selection marks show on the editing canvas only, not in thumbnails or
    // exported pictures.
    if (isSelected() && DemoCanvas::isEditingSurface(widget)) {
        painter->setPen(QPen(QColor(0x7a, 0xd4, 0xb1), 1, Qt::DashLine));
        painter->drawRect(m_rect.normalized());
        painter->setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1));
        painter->setBrush(Qt::white);
        painter->drawRect(handleRect());
    }
}

void DemoShapeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Snapshot taken before any change; mouseReleaseEvent compares against it to decide whether a
    // history step is needed.
    m_before = toJson();
    // A resize starts only on the handle of an item that is already selected. The press is
    // accepted so that this item keeps getting the moves.
    m_resizing = isSelected() && handleRect().contains(event->pos());
    if (m_resizing) {
        event->accept();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
}

void DemoShapeItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_resizing) {
        QRectF r = m_rect;
        // Only the bottom-right corner follows the pointer, in item coordinates. It can pass the
        // top-left corner, which gives a negative size that outline and handleRect normalize.
        r.setBottomRight(event->pos());
        setShapeRect(r);
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void DemoShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool resized = m_resizing;
    m_resizing = false;
    // The base class gets the release only when it also got the press.
    if (!resized)
        QGraphicsItem::mouseReleaseEvent(event);
    const QJsonObject after = toJson();
    // A click that changed nothing leaves the JSON equal, so no history step is added.
    if (after != m_before && shapeHistory()) {
        shapeHistory()->push(new DemoEditItemCommand(
            this, m_before, after,
            resized ? QCoreApplication::translate("DemoShapeItem", "Resize shape")
                    : QCoreApplication::translate("DemoShapeItem", "Move shape")));
    }
}
