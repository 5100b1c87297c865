#pragma once

#include <QCursor>

class DemoCanvas;
class QMouseEvent;
class QTabletEvent;

// A way of working on the page with the pointer: a pen, an eraser, a shape
// being dragged out, a compass. The canvas hands its mouse events to the
// tool in force first; what the tool does not take, the canvas does as
// usual (selecting, moving items, rubber band). No tool in force: the
// canvas selects and moves.
class DemoCanvasTool
{
public:
    virtual ~DemoCanvasTool();

    // True when the tool took the event. Positions are the event's, in the
    // viewport; DemoCanvas::mapToScene gives the page's coordinates.
    virtual bool mousePress(DemoCanvas *canvas, QMouseEvent *event) = 0;
    virtual bool mouseMove(DemoCanvas *canvas, QMouseEvent *event) = 0;
    virtual bool mouseRelease(DemoCanvas *canvas, QMouseEvent *event) = 0;
    // The cursor over the page while the tool is in force.
    virtual QCursor cursor() const { return QCursor(Qt::CrossCursor); }
    // The tool is put in force on, or taken off, `canvas`.
    virtual void activate(DemoCanvas *canvas) { (void)canvas; }
    virtual void deactivate(DemoCanvas *canvas) { (void)canvas; }
};
