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
    // rows ascending; destinationRow -1 when a drop moved nothing. The host
    // answers through the navigator's slotPresentationChanged.
    virtual void moveSlides(QVector<int> rows, int destinationRow) = 0;
    virtual QRectF getPageRect() = 0;
};
