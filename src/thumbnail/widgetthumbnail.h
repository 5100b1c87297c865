#pragma once

#include "lmthumbnailpanelbase.h"

#include <QTimer>

class LmThumbnailList;

// The navigator for fully loaded presentations: the add-page button, the
// thumbnail list and the slide commands. After a load it walks the slides in
// the background to bring the transition marks up to date as the host
// finishes each slide.
class QUILLSPAN_EXPORT WidgetThumbnail : public LmThumbnailPanelBase
{
    Q_OBJECT
public:
    explicit WidgetThumbnail(QWidget *parent = nullptr);
    ~WidgetThumbnail() override;

    void init();
    void setPresentation(ILmPresentation *presentation);
    ILmPresentation *getPresentation();
    int getCurrentIndex();
    void propertyChanged(const QString &ratio);

    LmThumbnailList *list() const;

    // The pause between background passes while a slide is still loading.
    static constexpr int loadPassInterval = 50;

public Q_SLOTS:
    void setActionsManager(ILmActionsManager *actionsManager);
    void slotPresentationLoaded(int result);
    void slotLoadPage();
    void on_myTListWidget_currentRowChanged(int currentRow);

Q_SIGNALS:
    void signaleLoadDetailPage();
    void currentChanged(int row);

protected:
    int menuPosition(QListWidgetItem *clickedItem) const override;
    bool clipboardHoldsSlides() const override;
    QString &menuStyleCache() const override;

private:
    LmThumbnailList *m_thumbnails;
    QTimer m_nextPass;
};
