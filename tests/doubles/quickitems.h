#pragma once

#include <QString>

class QQuickItem;
class QQuickWidget;

// Delegates hang in the item tree, not the object tree: these walk the items
// of a page shown in a QQuickWidget.
namespace QuickItems {
// The first item named `name` at or below `item`, depth first; null if none.
// With `visibleOnly`, hidden items and what they hold are passed over.
QQuickItem *find(QQuickItem *item, const QString &name, bool visibleOnly = false);
// A left click at the middle of `item`, through the widget, as a user would.
void click(QQuickWidget *view, QQuickItem *item);
} // namespace QuickItems
