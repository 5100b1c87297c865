/*
 * Drives Qt Quick pages from code. find walks an item tree depth first for the first item with a
 * given object name. click sends a left press and release to a QQuickWidget at an item's centre.
 */
#include "demoquickitems.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>

namespace DemoQuickItems {

QQuickItem *find(QQuickItem *root, const QString &name, bool visibleOnly)
{
    // With visibleOnly, a hidden item hides its whole subtree, so nothing beneath it is searched.
    if (!root || (visibleOnly && !root->isVisible()))
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = find(child, name, visibleOnly))
            return found;
    }
    return nullptr;
}

void click(QQuickWidget *view, QQuickItem *item)
{
    if (!view || !item)
        return;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view->mapToGlobal(at.toPoint()), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
}

} // namespace DemoQuickItems
