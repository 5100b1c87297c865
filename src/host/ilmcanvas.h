#pragma once

class ILmControllerManager;
class ILmSlide;
class ILmPresentation;

// The drawing surface of the preparation view.
class ILmCanvas
{
public:
    virtual ~ILmCanvas() = default;

    virtual ILmControllerManager *getControllerManager() = 0;
    virtual ILmSlide *getCurrentSlide() = 0;
    virtual ILmPresentation *getCurrentPresentation() = 0;
    // 1.0 is 100 %; -0.01 fits the page to the view.
    virtual void setCanvasScale(float scale) = 0;
};
