#pragma once

#include "lmthumbnaillistbase.h"

// The slide navigator list of a fully loaded presentation: it asks the host
// for no slide content and reports every new current row.
class QUILLSPAN_EXPORT LmThumbnailList : public LmThumbnailListBase
{
    Q_OBJECT
public:
    explicit LmThumbnailList(QWidget *parent = nullptr);
    ~LmThumbnailList() override;

    using LmThumbnailListBase::takeItem;

public Q_SLOTS:
    void on_myTListWidget_currentRowChanged(int currentRow);

protected:
    ThumbnailItem *createThumbnail() override;

private:
    int m_currentRowCache = -1;
};
