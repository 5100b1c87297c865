#include "lmthumbnaillist.h"

#include "thumbnailitem.h"

LmThumbnailList::LmThumbnailList(QWidget *parent)
    : LmThumbnailListBase(parent)
{
    // The base connected the model's slots by name; this one is ours.
    connect(this, &QListWidget::currentRowChanged, this, &LmThumbnailList::on_myTListWidget_currentRowChanged);
}

LmThumbnailList::~LmThumbnailList() = default;

ThumbnailItem *LmThumbnailList::createThumbnail()
{
    return new ThumbnailItem(nullptr, m_scaleFactor, m_addScale, m_presentation);
}

void LmThumbnailList::on_myTListWidget_currentRowChanged(int currentRow)
{
    if (currentRow == -1)
        return;
    Q_EMIT currentChanged(currentRow);
    m_currentRowCache = currentRow;
}
