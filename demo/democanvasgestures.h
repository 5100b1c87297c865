#pragma once

#include <QEvent>
#include <QPointF>

class DemoCanvas;

// Pointer gestures on the canvas in page coordinates, delivered as the
// window system would: for the gallery's pictures and the tests.
namespace DemoCanvasGestures {
// One mouse event of the left button at page point `at`.
void send(DemoCanvas *canvas, QEvent::Type type, QPointF at, Qt::MouseButtons buttons);
// Press at `from`, move there in `steps` steps, let go at `to`.
void drag(DemoCanvas *canvas, QPointF from, QPointF to, int steps = 8);
} // namespace DemoCanvasGestures
