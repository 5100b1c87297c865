#pragma once

#include "quillspan_export.h"

#include <QListWidget>
#include <QVector>

class ILmPresentation;
class LmCustomThumbnailItemDelegate;
class ThumbnailItem;

// The slide navigator of a fully loaded presentation: one live, numbered
// thumbnail per slide, at least one slide always selected, reordering by
// drag and drop through ILmPresentation::moveSlides. The host reports every
// change back through slotPresentationChanged.
class QUILLSPAN_EXPORT LmThumbnailList : public QListWidget
{
    Q_OBJECT
public:
    explicit LmThumbnailList(QWidget *parent = nullptr);
    ~LmThumbnailList() override;

    void init();

    void setPresentation(ILmPresentation *presentation);
    ILmPresentation *getPresentation();

    // Rows visible in the viewport, from the top one down.
    QVector<int> getCurrent();
    // Selected rows, ascending.
    QVector<int> getSelections();

    void setAddScale(float addScale);
    float addScale() const;

    void setNeedHandlerLoseFoucs(bool need);
    bool getNeedHandlerLoseFoucs() const;

    bool isRemove() const;
    QListWidgetItem *takeItem(int row);

    ThumbnailItem *thumbnailAt(int row) const;

public Q_SLOTS:
    // nType 0 rearranged, 1 inserted, 2 removed, 3 transition effects changed.
    void slotPresentationChanged(int nType, QVector<int> nIndex);
    void on_myTListWidgetModel_rowsMoved(QModelIndex sourceParent, int sourceStart, int sourceEnd,
                                         QModelIndex destinationParent, int destinationRow);
    void on_myTListWidget_currentRowChanged(int currentRow);

Q_SIGNALS:
    void SelectChanged();
    void currentChanged(int row);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QSize rowSize() const;

    ILmPresentation *m_presentation = nullptr;
    double m_scaleFactor = 1.0;
    LmCustomThumbnailItemDelegate *m_dragDelegate = nullptr;
    float m_addScale = 1.0f;
    int m_dropRow = -1;
    int m_currentRowCache = -1;
    QVector<int> m_dragRows;
    bool m_isRemove = false;
    bool m_needHandlerLoseFoucs = true;
};
