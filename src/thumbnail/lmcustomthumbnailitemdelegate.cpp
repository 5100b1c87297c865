#include "lmcustomthumbnailitemdelegate.h"

#include "lmthumbnailitem.h"
#include "lmthumbnaillistwidget.h"

#include <QPainter>

LmCustomThumbnailItemDelegate::LmCustomThumbnailItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void LmCustomThumbnailItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    // Qt renders the drag image through the delegate: show the current
    // thumbnail as it looks now, and leave a placeholder in its row.
    const auto *list = qobject_cast<const LmThumbnailListWidget *>(option.widget);
    if (!list || index.row() != list->currentRow())
        return;
    LmThumbnailItem *item = list->itemAt(index.row());
    if (!item)
        return;
    painter->drawPixmap(option.rect, item->grab(QRect(QPoint(0, 0), QSize(-1, -1))));
    item->setDragLook(true);
}
