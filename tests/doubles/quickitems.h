#pragma once

#include <QQuickItem>
#include <QString>

// Delegates hang in the item tree, not the object tree: the first item
// named `name` at or below `item`, walking the items.
inline QQuickItem *findQuickItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findQuickItem(child, name))
            return found;
    }
    return nullptr;
}
