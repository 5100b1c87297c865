#include "lmcustomthumbnailitemdelegate.h"

LmCustomThumbnailItemDelegate::LmCustomThumbnailItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void LmCustomThumbnailItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(index)
}
