#pragma once

#include <QPoint>

#include <functional>

class QWidget;

// Drives a real drag and drop inside one item view, as a user's mouse would:
// press on `from`, move until Qt's drag loop starts, then, inside that loop,
// move over `to` and let go, so that the window system delivers the drop.
// `duringDrag` runs inside the loop before the pointer moves to the target,
// `overTarget` once it is over the target, before the button is let go.
void dragAndDrop(QWidget *viewport, QPoint from, QPoint to, const std::function<void()> &duringDrag = {},
                 const std::function<void()> &overTarget = {});
