#pragma once

#include <QRectF>

#include <functional>

class QPainter;

// Lets a caller paint over a canvas on its next frame.
class ILmCanvasImdDraw
{
public:
    virtual ~ILmCanvasImdDraw() = default;

    virtual void drawImmediate(const QRectF &rect, std::function<void(QPainter *)> painter) = 0;
};
