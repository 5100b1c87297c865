/*
 * A QGraphicsView that shows one DemoSlide scene at a time from the DemoDocument and zooms it
 * either to a fixed scale or to fit the viewport. Around the scene's items it paints the desk, the
 * page, an optional grid and the page shadow. Pointer events go first to the active
 * DemoCanvasTool. They fall back to the view's own handling (rubber-band selection and item
 * dragging) when there is no tool or no slide, when the tool declines, or when the press lands on
 * an overlay that is not part of the lesson. A negative m_scale means fit mode, which is applied
 * again on each resize and each slide change.
 */
#include "democanvas.h"

#include "democanvastool.h"

#include "democontrollers.h"
#include "demodocument.h"
#include "demolessonitem.h"
#include "demoslide.h"
#include "samplepresentation.h"

#include <QGraphicsItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// Starts with no tool, so the rubber-band drag mode set here matches what setTool(nullptr) would
// set.
DemoCanvas::DemoCanvas(DemoDocument *document, QWidget *parent)
    : QGraphicsView(parent)
    , m_document(document)
    , m_controllers(new DemoControllerManager(this))
{
    setObjectName(QStringLiteral("demoCanvas"));
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
}

ILmControllerManager *DemoCanvas::getControllerManager()
{
    return m_controllers;
}

bool DemoCanvas::isFitting() const
{
    // Any negative scale, such as the default -0.01, means fit the page.
    return m_scale < 0;
}

DemoControllerManager *DemoCanvas::controllers() const
{
    return m_controllers;
}

ILmSlide *DemoCanvas::getCurrentSlide()
{
    // m_slide is a QPointer, so this is null once the slide has been destroyed.
    return m_slide.data();
}

DemoSlide *DemoCanvas::currentSlide() const
{
    return m_slide.data();
}

ILmPresentation *DemoCanvas::getCurrentPresentation()
{
    return m_document;
}

void DemoCanvas::setCanvasScale(float scale)
{
    m_scale = scale;
    applyZoom();
}

void DemoCanvas::showSlide(int row)
{
    DemoSlide *slide = m_document->slide(row);
    // A null slide leaves the slide already on view in place.
    if (!slide)
        return;
    // A page is never shown blank while its content waits to be built.
    SamplePresentation::ensureBuilt(slide);
    m_slide = slide;
    // The scene must be set before applyZoom, which reads the page from the scene's rect.
    setScene(slide);
    applyZoom();
    Q_EMIT slideShown(row);
}

int DemoCanvas::currentRow() const
{
    return m_slide ? m_document->indexOfSlide(m_slide.data()) : -1;
}

bool DemoCanvas::isEditingSurface(const QWidget *widget)
{
    // A viewport's parent widget is its view, so a widget counts only when its parent is a
    // DemoCanvas and the widget is that canvas's viewport.
    const auto *canvas = widget ? qobject_cast<const DemoCanvas *>(widget->parentWidget()) : nullptr;
    return canvas && canvas->viewport() == widget;
}

double DemoCanvas::zoomPercent() const
{
    // m11 is the horizontal scale of the view's transform; for example, 0.8 gives 80.
    return transform().m11() * 100.0;
}

void DemoCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Only fit mode depends on the viewport's size; a fixed scale is left as it is.
    if (m_scale < 0)
        applyZoom();
}

namespace {

const QColor deskColour(0xe4, 0xe6, 0xeb);

} // namespace

void DemoCanvas::drawBackground(QPainter *painter, const QRectF &rect)
{
    // A white page on the desk colour around it.
    painter->fillRect(rect, deskColour);
    if (!scene())
        return;
    const QRectF page = scene()->sceneRect();
    painter->fillRect(page, m_pageColour);
    if (!m_referenceLines)
        return;
    // A grid of eight columns and as many rows, a hair wide at any zoom.
    QPen pen(m_referenceColour, 0, Qt::DashLine);
    painter->setPen(pen);
    for (int step = 1; step < 8; ++step) {
        // Steps 1 to 7 give seven lines each way, cutting the page into eighths; on an 800-wide
        // page the columns fall at x = 100, 200, ... 700.
        const qreal x = page.left() + page.width() * step / 8;
        const qreal y = page.top() + page.height() * step / 8;
        painter->drawLine(QPointF(x, page.top()), QPointF(x, page.bottom()));
        painter->drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    }
}

void DemoCanvas::setPageColour(const QColor &colour)
{
    m_pageColour = colour.isValid() ? colour : QColor(Qt::white);
    // The background may be cached by the view, so the cache is cleared before the repaint;
    // otherwise the old colour could stay on screen.
    resetCachedContent();
    viewport()->update();
}

QColor DemoCanvas::pageColour() const
{
    return m_pageColour;
}

void DemoCanvas::setReferenceLines(bool shown, const QColor &colour)
{
    m_referenceLines = shown;
    // An invalid colour falls back to a blue.
    m_referenceColour = colour.isValid() ? colour : QColor(0x17, 0x9d, 0xfe);
    resetCachedContent();
    viewport()->update();
}

bool DemoCanvas::referenceLinesShown() const
{
    return m_referenceLines;
}

void DemoCanvas::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (!scene())
        return;
    const QRectF page = scene()->sceneRect();
    coverOutsidePage(painter, rect, page, deskColour);
    // The page's soft edge, drawn over the cover.
    const qreal px = 1.0 / qMax<qreal>(transform().m11(), 0.01);
    QPainterPath shadow;
    shadow.addRect(page.translated(3 * px, 3 * px));
    QPainterPath pageArea;
    pageArea.addRect(page);
    // Only the part of the offset rectangle that lies outside the page is filled, at alpha 40.
    painter->fillPath(shadow.subtracted(pageArea), QColor(0, 0, 0, 40));
}

void DemoCanvas::coverOutsidePage(QPainter *painter, const QRectF &exposed, const QRectF &page, const QColor &cover)
{
    QPainterPath outside;
    outside.addRect(exposed);
    QPainterPath pageArea;
    pageArea.addRect(page);
    // Fills the exposed area minus the page, covering any item that reaches past the page edge.
    painter->fillPath(outside.subtracted(pageArea), cover);
}

void DemoCanvas::applyZoom()
{
    if (!scene())
        return;
    const QRectF page = scene()->sceneRect();
    qreal s = m_scale;
    if (m_scale < 0) {
        // Leaves a 24-pixel margin on each side and takes the smaller ratio, so the whole page
        // fits. A 1048 x 648 viewport gives a 1000 x 600 box, and a 1000 x 750 page gets min(1.0,
        // 0.8) = 0.8.
        const QRectF box = QRectF(viewport()->rect()).adjusted(24, 24, -24, -24);
        s = qMin(box.width() / page.width(), box.height() / page.height());
    }
    setTransform(QTransform::fromScale(s, s));
    // Keeps the page centred after each zoom change.
    centerOn(page.center());
    Q_EMIT zoomChanged(zoomPercent());
}

void DemoCanvas::setTool(DemoCanvasTool *tool)
{
    // Re-setting the same tool does nothing, so it is not deactivated and activated again.
    if (tool == m_tool)
        return;
    // The old tool is deactivated before the new one replaces it.
    if (m_tool)
        m_tool->deactivate(this);
    m_tool = tool;
    // A tool draws; only selecting needs the rubber band.
    setDragMode(m_tool ? QGraphicsView::NoDrag : QGraphicsView::RubberBandDrag);
    if (m_tool) {
        viewport()->setCursor(m_tool->cursor());
        m_tool->activate(this);
    } else {
        viewport()->unsetCursor();
    }
}

DemoCanvasTool *DemoCanvas::tool() const
{
    return m_tool;
}

bool DemoCanvas::isOverlayAt(const QPoint &pos, Qt::MouseButton button) const
{
    // What lies on the page without being part of the lesson (a ruler, a
    // protractor, the curtain) answers the pointer itself.
    QGraphicsItem *hit = itemAt(pos);
    if (!hit)
        return false;
    // Uses the top-level item, so a child of a lesson item counts as lesson content. An overlay
    // takes the gesture only if it accepts the button that was pressed.
    QGraphicsItem *top = hit->topLevelItem();
    return !DemoLessonItem::of(top) && (top->acceptedMouseButtons() & button);
}

void DemoCanvas::mousePressEvent(QMouseEvent *event)
{
    // A gesture that starts on an overlay belongs to the overlay, whatever
    // tool is in force: a ruler is dragged, not drawn over.
    m_overlayGesture = m_tool && isOverlayAt(event->pos(), event->button());
    if (m_tool && m_slide && !m_overlayGesture && m_tool->mousePress(this, event))
        return;
    QGraphicsView::mousePressEvent(event);
}

void DemoCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_tool && m_slide && !m_overlayGesture && m_tool->mouseMove(this, event))
        return;
    QGraphicsView::mouseMoveEvent(event);
}

void DemoCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the tool sees the release, so the next gesture starts fresh even when the
    // tool consumes this event.
    const bool overlay = m_overlayGesture;
    m_overlayGesture = false;
    if (m_tool && m_slide && !overlay && m_tool->mouseRelease(this, event))
        return;
    QGraphicsView::mouseReleaseEvent(event);
}
