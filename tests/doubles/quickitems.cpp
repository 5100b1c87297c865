/*
 * Finds Qt Quick items by object name with a depth-first walk of the item tree, and clicks an item
 * by sending a mouse click to the hosting widget at the item's centre, so the press goes through
 * normal event delivery.
 */
#include "quickitems.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

QQuickItem *QuickItems::find(QQuickItem *item, const QString &name, bool visibleOnly)
{
    if (!item || (visibleOnly && !item->isVisible()))
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = find(child, name, visibleOnly))
            return found;
    }
    return nullptr;
}

void QuickItems::click(QQuickWidget *view, QQuickItem *item)
{
    // Width and height are in the item's own coordinates, so the centre is mapped to scene
    // coordinates, which are the widget coordinates QTest expects.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}
