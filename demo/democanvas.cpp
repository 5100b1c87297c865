#include "democanvas.h"

#include "democontrollers.h"
#include "demodocument.h"
#include "demoslide.h"

#include <QPainter>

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
    return m_scale < 0;
}

DemoControllerManager *DemoCanvas::controllers() const
{
    return m_controllers;
}

ILmSlide *DemoCanvas::getCurrentSlide()
{
    return m_document->slide(m_row);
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
    if (!slide)
        return;
    m_row = row;
    setScene(slide);
    applyZoom();
    Q_EMIT slideShown(row);
}

int DemoCanvas::currentRow() const
{
    return m_row;
}

double DemoCanvas::zoomPercent() const
{
    return transform().m11() * 100.0;
}

void DemoCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_scale < 0)
        applyZoom();
}

void DemoCanvas::drawBackground(QPainter *painter, const QRectF &rect)
{
    // A white page with a soft edge on the desk colour around it.
    painter->fillRect(rect, QColor(0xe4, 0xe6, 0xeb));
    if (!scene())
        return;
    const QRectF page = scene()->sceneRect();
    const qreal px = 1.0 / qMax<qreal>(transform().m11(), 0.01);
    painter->fillRect(page.translated(3 * px, 3 * px), QColor(0, 0, 0, 40));
    painter->fillRect(page, Qt::white);
}

void DemoCanvas::applyZoom()
{
    if (!scene())
        return;
    const QRectF page = scene()->sceneRect();
    qreal s = m_scale;
    if (m_scale < 0) {
        const QRectF box = QRectF(viewport()->rect()).adjusted(24, 24, -24, -24);
        s = qMin(box.width() / page.width(), box.height() / page.height());
    }
    setTransform(QTransform::fromScale(s, s));
    centerOn(page.center());
    Q_EMIT zoomChanged(zoomPercent());
}
