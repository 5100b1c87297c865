/*
 * Adapts the document to one navigator's interface: every query is passed straight to the
 * document. A drop becomes a move on the slide commands once its destination has been translated
 * into the document's count.
 */
#include "demonavigatorpresentation.h"

#include "demodocument.h"
#include "demoslidecommands.h"

DemoNavigatorPresentation::DemoNavigatorPresentation(DemoNavigatorKind kind, DemoDocument *document,
                                                     DemoSlideCommands *commands)
    : m_kind(kind)
    , m_document(document)
    , m_commands(commands)
{
}

void DemoNavigatorPresentation::setCurrentRow(int row)
{
    m_current = row;
}

int DemoNavigatorPresentation::destinationBeforeMove(int reported) const
{
    // Negative destinations and every destination from the fully-loaded navigator pass through
    // unchanged.
    if (reported < 0 || m_kind == DemoNavigatorKind::FullyLoaded)
        return reported;
    // Example: the current row is 2 and the on-demand navigator reports 4. It counted with row 2
    // taken out, so that is 5 before the move. A report of 1 lies above the current row and stays
    // 1.
    return reported >= m_current ? reported + 1 : reported;
}

int DemoNavigatorPresentation::getSlideCount() { return m_document->getSlideCount(); }
ILmSlide *DemoNavigatorPresentation::getSlide(int index) { return m_document->getSlide(index); }
int DemoNavigatorPresentation::indexOfSlide(ILmSlide *slide) { return m_document->indexOfSlide(slide); }
QString DemoNavigatorPresentation::getFrameProportion() { return m_document->getFrameProportion(); }
QRectF DemoNavigatorPresentation::getPageRect() { return m_document->getPageRect(); }
ILmPresentation *DemoNavigatorPresentation::getPresentation() { return this; }
bool DemoNavigatorPresentation::isPartialLoad() { return m_document->isPartialLoad(); }

void DemoNavigatorPresentation::moveSlides(QVector<int> rows, int destinationRow)
{
    m_commands->moveDropped(rows, destinationBeforeMove(destinationRow));
}
