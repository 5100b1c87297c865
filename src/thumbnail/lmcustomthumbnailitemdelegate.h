#pragma once

#include "quillspan_export.h"

#include <QStyledItemDelegate>

// Installed on a navigator only while a drag runs: the rows themselves are
// item widgets, so the only thing this delegate ever paints is the drag
// image. That image is the current thumbnail of an LmThumbnailListWidget,
// and empty for any other list.
class QUILLSPAN_EXPORT LmCustomThumbnailItemDelegate : public QStyledItemDelegate
{
public:
    explicit LmCustomThumbnailItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
