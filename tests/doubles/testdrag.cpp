/*
 * Drives a drag with synthesised mouse events sent straight to the viewport. The press and two
 * moves start Qt's drag loop, which blocks, so the rest of the gesture is queued beforehand on a
 * timer that fires from inside that loop.
 */
#include "testdrag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {
void send(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}
} // namespace

void dragAndDrop(QWidget *viewport, QPoint from, QPoint to, const std::function<void()> &duringDrag,
                 const std::function<void()> &overTarget)
{
    bool released = false;
    // The lambda captures locals by reference. That works because the wait at the end keeps this
    // frame alive until released is set.
    QTimer::singleShot(50, viewport, [&] {
        if (duringDrag)
            duringDrag();
        // Three moves at the target, 20 ms apart, give the drag time to register the pointer over
        // the drop site.
        for (int step = 0; step < 3; ++step) {
            send(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            QTest::qWait(20);
        }
        if (overTarget)
            overTarget();
        send(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        released = true;
    });
    send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The first move with the button held arms the drag, the second starts it.
    send(viewport, QEvent::MouseMove, from + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, from + QPoint(0, 40), Qt::NoButton, Qt::LeftButton);
    // If no drag loop starts, the timer fires during this wait instead, and the function still
    // returns once the release is sent.
    QTRY_VERIFY_WITH_TIMEOUT(released, 5000);
}
