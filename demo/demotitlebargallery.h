#pragma once

#include <QString>

#include <functional>

class DemoWindow;
class QWidget;

// The gallery's views of the title bar, its menus, the file menu and a page
// drawn on with the pens. `addStep` queues a step; `shoot` photographs a
// widget, `shootScreen` the window with its pop-ups.
void addTitleBarGallerySteps(DemoWindow *window, const std::function<void(const QString &, std::function<void()>)> &addStep,
                             const std::function<void(QWidget *, const QString &)> &shoot,
                             const std::function<void(const QString &)> &shootScreen);
