/*
 * Serves the canvas interface from public fields; the current slide is null without a presentation
 * or when currentIndex is out of range.
 */
#include "fakecanvas.h"

#include "fakepresentation.h"

ILmControllerManager *FakeCanvas::getControllerManager() { return &controllers; }

ILmSlide *FakeCanvas::getCurrentSlide()
{
    return presentation ? presentation->slide(currentIndex) : nullptr;
}

ILmPresentation *FakeCanvas::getCurrentPresentation() { return presentation; }

void FakeCanvas::setCanvasScale(float scale) { scales.append(scale); }
