#pragma once

#include "demonavigatorkind.h"
#include "ilmpresentation.h"
#include "ilmpresentationdata.h"

class DemoDocument;
class DemoSlideCommands;

// The document as one navigator sees it. Everything is the document's,
// except a drop: each navigator reports where it dropped in its own way, and
// the move becomes a step of the edit history.
//
// The fully-loaded navigator counts the destination as the rows stood before
// the move. The on-demand navigator counts it as if the current row had been
// taken out first: one less when it lies below the current row. The current
// row is the one the navigator last reported through currentChanged.
class DemoNavigatorPresentation : public ILmPresentation, public ILmPresentationData
{
public:
    DemoNavigatorPresentation(DemoNavigatorKind kind, DemoDocument *document, DemoSlideCommands *commands);

    // The navigator's current row, as its currentChanged reported it.
    void setCurrentRow(int row);
    // The destination in the document's count (rows as they stood before the
    // move) for a destination this navigator reported.
    int destinationBeforeMove(int reported) const;

    int getSlideCount() override;
    ILmSlide *getSlide(int index) override;
    int indexOfSlide(ILmSlide *slide) override;
    QString getFrameProportion() override;
    void moveSlides(QVector<int> rows, int destinationRow) override;
    QRectF getPageRect() override;

    ILmPresentation *getPresentation() override;
    bool isPartialLoad() override;

private:
    DemoNavigatorKind m_kind;
    DemoDocument *m_document;
    DemoSlideCommands *m_commands;
    int m_current = 0;
};
