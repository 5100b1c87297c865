/*
 * Shows a QGraphicsScene as a passive thumbnail. The draw range, or the scene rect when no valid
 * range is set, is scaled uniformly into the viewport and centred. The fit is redone on attach, on
 * a range change and on resize. Mouse and wheel events are ignored so they reach the parent.
 * drawImmediate stores one painter callback with its rect, which drawForeground runs over the
 * scene whenever a repainted area meets that rect.
 */
#include "lmthumbnailcanvas.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>

LmThumbnailCanvas::LmThumbnailCanvas(QWidget *parent)
    : QGraphicsView(parent)
{
    setInteractive(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // Drops belong to the list that holds the thumbnails.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setAlignment(Qt::AlignCenter);
    // Both anchors keep the view's centre fixed when the transform or the size changes.
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // A thumbnail repaints whenever its slide changes; keep each repaint cheap.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

LmThumbnailCanvas::~LmThumbnailCanvas() = default;

void LmThumbnailCanvas::attachScene(QGraphicsScene *scene)
{
    setScene(scene);
    fitDrawRange();
}

void LmThumbnailCanvas::setDrawRange(QRectF range)
{
    m_drawRange = range;
    fitDrawRange();
}

void LmThumbnailCanvas::setGeometryRect(QRect rect)
{
    setGeometry(rect);
}

void LmThumbnailCanvas::changeRoveType(QString type)
{
    m_roveType = type;
}

// Replaces any earlier callback. The callback is kept and runs on every later repaint whose area
// meets rect, not just once.
void LmThumbnailCanvas::drawImmediate(const QRectF &rect, std::function<void(QPainter *)> painter)
{
    m_immediateRect = rect;
    m_immediatePainter = std::move(painter);
    viewport()->update();
}

QRectF LmThumbnailCanvas::drawRange() const
{
    return m_drawRange;
}

QString LmThumbnailCanvas::roveType() const
{
    return m_roveType;
}

void LmThumbnailCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitDrawRange();
}

void LmThumbnailCanvas::mousePressEvent(QMouseEvent *event)
{
    // ignore() sends the press on to the parent widget instead of letting QGraphicsView handle it.
    event->ignore();
}

void LmThumbnailCanvas::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

void LmThumbnailCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void LmThumbnailCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
}

#if QT_CONFIG(wheelevent)
void LmThumbnailCanvas::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
#endif

void LmThumbnailCanvas::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    // The painter is saved and restored here because DontSavePainterState stops the view from
    // doing so, and the callback's changes would otherwise leak into later drawing.
    if (m_immediatePainter && m_immediateRect.intersects(rect)) {
        painter->save();
        m_immediatePainter(painter);
        painter->restore();
    }
}

void LmThumbnailCanvas::fitDrawRange()
{
    QRectF range = m_drawRange;
    // An invalid range, such as a default-constructed QRectF, falls back to the scene rect; with
    // neither valid, the view is left as it is.
    if (!range.isValid() && scene())
        range = scene()->sceneRect();
    if (!range.isValid())
        return;

    setSceneRect(range);
    // Hidden canvases get no resize event until shown; lay out from our own size.
    const QSize box = maximumViewportSize();
    if (box.isEmpty())
        return;
    // The smaller ratio keeps the whole range visible. A 1920×1080 range in a 192×144 box gives
    // min(0.1, 0.133) = 0.1, so 108 of the 144 rows are used and the rest is margin.
    const qreal s = qMin(box.width() / range.width(), box.height() / range.height());
    setTransform(QTransform::fromScale(s, s));
    centerOn(range.center());
}
