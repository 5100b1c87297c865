#pragma once

class QQuickItem;
class QQuickWidget;
class QString;

// The demo's reach into the module's Qt Quick pages, for its gallery and
// for placing pop-ups: items found by object name in the visual tree
// (Repeater delegates are no object children of the page), and clicks on
// them as the mouse gives them.
namespace DemoQuickItems {

// The first item named `name` at or under `root`; with `visibleOnly`,
// hidden items and what they hold are passed over. Null when there is none.
QQuickItem *find(QQuickItem *root, const QString &name, bool visibleOnly = false);

// A press and a release on the middle of `item`, delivered to `view`.
void click(QQuickWidget *view, QQuickItem *item);

} // namespace DemoQuickItems
