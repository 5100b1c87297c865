/*
 * Drags out a new shape as a live preview item, then records it as an undoable addition. The press
 * creates the preview at the scene point, and each move resizes its rectangle relative to that
 * point. The release takes the preview off the page, then either deletes it or pushes it onto the
 * history in a DemoAddItemsCommand. If the tool is switched away during a drag, deactivate deletes
 * the leftover preview.
 */
#include "demoshapetool.h"

#include "democanvas.h"
#include "demoitemcommands.h"
#include "demoshapeitem.h"
#include "demoshapepath.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QUndoStack>

DemoShapeTool::DemoShapeTool(QUndoStack *history, StyleOf styleOf)
    : m_history(history)
    , m_styleOf(std::move(styleOf))
{
}

void DemoShapeTool::setShape(const QString &shape)
{
    m_shape = shape;
}

QString DemoShapeTool::shapeId() const
{
    return m_shape;
}

bool DemoShapeTool::mousePress(DemoCanvas *canvas, QMouseEvent *event)
{
    // Only a left press with a known shape, on a canvas that has a page, starts a drawing.
    if (event->button() != Qt::LeftButton || !DemoShapePath::isShape(m_shape) || !canvas->scene())
        return false;
    m_start = canvas->mapToScene(event->pos());
    m_preview = new DemoShapeItem(m_shape, QRectF(), m_styleOf(m_shape));
    m_preview->setPos(m_start);
    canvas->scene()->addItem(m_preview);
    return true;
}

bool DemoShapeTool::mouseMove(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_preview)
        return false;
    // The rectangle runs from the item's origin to the pointer, so a drag up or left gives a
    // negative size.
    m_preview->setShapeRect(QRectF(QPointF(0, 0), canvas->mapToScene(event->pos()) - m_start));
    return true;
}

bool DemoShapeTool::mouseRelease(DemoCanvas *canvas, QMouseEvent *event)
{
    if (!m_preview)
        return false;
    DemoShapeItem *item = m_preview;
    m_preview = nullptr;
    QGraphicsScene *page = item->scene();
    // The preview leaves the page in every case; the code below decides whether it is discarded or
    // recorded.
    page->removeItem(item);
    const QPointF end = canvas->mapToScene(event->pos());
    // A click without a drag draws nothing.
    if ((end - m_start).manhattanLength() < 4 || !page) {
        delete item;
        return true;
    }
    QRectF rect(QPointF(0, 0), end - m_start);
    // Lines keep their direction; the other shapes a rectangle that grows
    // right and down from the item's position.
    if (!m_shape.startsWith(QLatin1String("ID_BASIC_2D_SEGMENT"))) {
        // For example, a drag from 100,100 to 40,160 puts the item at 40,100 with a 60 by 60
        // rectangle.
        item->setPos(rect.translated(m_start).normalized().topLeft());
        rect = QRectF(QPointF(0, 0), rect.normalized().size());
    }
    item->setShapeRect(rect);
    m_history->push(new DemoAddItemsCommand(page, {item}, QCoreApplication::translate("DemoShapeTool", "Draw shape")));
    page->clearSelection();
    item->setSelected(true);
    // Clearing the tool ends drawing after a single shape.
    canvas->setTool(nullptr);
    return true;
}

void DemoShapeTool::deactivate(DemoCanvas *canvas)
{
    Q_UNUSED(canvas)
    if (m_preview) {
        delete m_preview;
        m_preview = nullptr;
    }
}
