#pragma once

#include "lmthumbnailpanelbase.h"

#include <QStringList>

class ILmPresentationData;
class ILmSlide;
class LmThumbnailListWidget;

// The navigator of the preparation view for presentations whose slides the
// host builds on demand: the add-page button, the on-demand thumbnail list,
// and the slide commands on its context menu.
class QUILLSPAN_EXPORT LmThumbnailPanel : public LmThumbnailPanelBase
{
    Q_OBJECT
public:
    explicit LmThumbnailPanel(QWidget *parent = nullptr);
    ~LmThumbnailPanel() override;

    void init();
    void setPresentation(ILmPresentation *presentation);
    void setPresentationData(ILmPresentationData *presentationData);
    void loadPresentationData();
    void propertyChanged(const QString &ratio);
    void changeRoveType(QString type);

    LmThumbnailListWidget *list() const;

public Q_SLOTS:
    void slotCreateThumbnailList(int nCount);
    void slotPresentationLoaded(int result);
    void slotSlideLoaded(ILmSlide *pSlide);
    void on_myTListWidget_currentRowChanged(int currentRow);

Q_SIGNALS:
    void signalGetSlide(QStringList list);
    void currentChanged(int row, bool bCmd);

protected:
    int menuPosition(QListWidgetItem *clickedItem) const override;
    bool clipboardHoldsSlides() const override;
    QString &menuStyleCache() const override;
    void retranslateUi() override;

private:
    bool createThumnail();

    LmThumbnailListWidget *m_thumbnails;
};
