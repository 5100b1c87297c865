/*
 * Synthesizes mouse events on a canvas viewport from page coordinates, delivered at once through
 * the application.
 */
#include "democanvasgestures.h"

#include "democanvas.h"

#include <QApplication>
#include <QMouseEvent>

// The page point is mapped to viewport coordinates; the event always names the left button, and
// buttons gives the held state.
void DemoCanvasGestures::send(DemoCanvas *canvas, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QWidget *viewport = canvas->viewport();
    const QPoint point = canvas->mapFromScene(at);
    QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The moves are evenly spaced, and the last one lands on `to`; with 8 steps from 0 to 80, each
// move advances 10. A step count of 0 or less sends no moves.
void DemoCanvasGestures::drag(DemoCanvas *canvas, QPointF from, QPointF to, int steps)
{
    send(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= steps; ++step)
        send(canvas, QEvent::MouseMove, from + (to - from) * step / qreal(steps), Qt::LeftButton);
    send(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
}
