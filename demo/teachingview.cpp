#include "teachingview.h"

#include "democanvas.h"
#include "demodocument.h"
#include "demoslide.h"
#include "samplepresentation.h"

#include <QKeyEvent>
#include <QPainter>

TeachingView::TeachingView(DemoDocument *document, int startPage, QWidget *parent)
    : QGraphicsView(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("teachingView"));
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setInteractive(false);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    showPage(startPage);
}

int TeachingView::page() const
{
    return m_page;
}

void TeachingView::showPage(int page)
{
    page = qBound(0, page, m_document->getSlideCount() - 1);
    DemoSlide *slide = m_document->slide(page);
    if (!slide)
        return;
    SamplePresentation::ensureBuilt(slide);
    m_page = page;
    setScene(slide);
    fit();
    viewport()->update();
}

void TeachingView::fit()
{
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void TeachingView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        Q_EMIT finished(m_page);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        showPage(m_page + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        showPage(m_page - 1);
        break;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

void TeachingView::mousePressEvent(QMouseEvent *event)
{
    showPage(event->button() == Qt::RightButton ? m_page - 1 : m_page + 1);
}

void TeachingView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void TeachingView::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, Qt::black);
    if (scene())
        painter->fillRect(scene()->sceneRect(), Qt::white);
}

void TeachingView::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (scene())
        DemoCanvas::coverOutsidePage(painter, rect, scene()->sceneRect(), Qt::black);
    // The page count in the corner, in view coordinates.
    painter->save();
    painter->resetTransform();
    painter->setPen(QColor(255, 255, 255, 180));
    painter->drawText(viewport()->rect().adjusted(0, 0, -16, -12), Qt::AlignRight | Qt::AlignBottom,
                      tr("%1 / %2 — Esc to stop teaching").arg(m_page + 1).arg(m_document->getSlideCount()));
    painter->restore();
}
