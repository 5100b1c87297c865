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
    // Born inside the viewport, a row's style sheets are worked out once,
    // not again when setItemWidget moves it there.
    return new ThumbnailItem(viewport(), m_scaleFactor, m_addScale, m_presentation);
}

void LmThumbnailList::on_myTListWidget_currentRowChanged(int currentRow)
{
    if (currentRow == -1)
        return;
    Q_EMIT currentChanged(currentRow);
    m_currentRowCache = currentRow;
}
