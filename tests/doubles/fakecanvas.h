/*
 * A test canvas exposing its embedded controller manager and the FakePresentation it was built
 * with; the current slide is that presentation's slide at currentIndex, and scales keeps each
 * requested zoom in call order.
 */
#pragma once

#include "fakecontrollermanager.h"
#include "ilmcanvas.h"

#include <QList>

class FakePresentation;

// A canvas on a FakePresentation; records every zoom request.
class FakeCanvas : public ILmCanvas
{
public:
    explicit FakeCanvas(FakePresentation *presentation = nullptr) : presentation(presentation) {}

    ILmControllerManager *getControllerManager() override;
    ILmSlide *getCurrentSlide() override;
    ILmPresentation *getCurrentPresentation() override;
    void setCanvasScale(float scale) override;

    FakePresentation *presentation = nullptr;
    int currentIndex = 0;
    QList<float> scales;
    FakeControllerManager controllers;
};
