#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

class ILmSlide;

// The open document: an ordered list of slides.
class ILmPresentation
{
public:
    virtual ~ILmPresentation() = default;

    virtual int getSlideCount() = 0;
    // Zero-based; null when there is no slide at index.
    virtual ILmSlide *getSlide(int index) = 0;
    virtual int indexOfSlide(ILmSlide *slide) = 0;
    // "4:3", "16:10", anything else means 16:9.
    virtual QString getFrameProportion() = 0;
    // A drop in a navigator: `rows` (ascending) are the rows that were
    // dragged, the current row among them. destinationRow is -1 when the
    // drop moved nothing; otherwise:
    //  - WidgetThumbnail (LmThumbnailList) counts it as the rows stood before
    //    the move: the dragged rows go before the row that was there
    //    (getSlideCount(): at the end);
    //  - LmThumbnailPanel (LmThumbnailListWidget) counts it as if the current
    //    row had been taken out first: the same number, less one when it lies
    //    below the current row. With the current row the host last heard of
    //    (currentChanged), the first form is
    //        destinationRow >= current ? destinationRow + 1 : destinationRow.
    // The host rearranges its slides and answers through the navigator's
    // slotPresentationChanged(0, newRows) once the drop handling has returned
    // (a queued call does it).
    virtual void moveSlides(QVector<int> rows, int destinationRow) = 0;
    virtual QRectF getPageRect() = 0;
};
