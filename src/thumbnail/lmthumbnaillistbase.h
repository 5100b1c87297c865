#pragma once

#include "quillspan_export.h"

#include <QListWidget>
#include <QTimer>
#include <QVector>

class ILmPresentation;
class ILmSlide;
class LmCustomThumbnailItemDelegate;
class ThumbnailItem;

// What both slide navigator lists share: one live, numbered thumbnail per
// slide, at least one slide always selected, reordering by drag and drop
// through ILmPresentation::moveSlides, and the host's change notices applied
// through slotPresentationChanged. The two lists differ in their row widget
// and in a few rules, which they supply through the protected hooks.
class QUILLSPAN_EXPORT LmThumbnailListBase : public QListWidget
{
    Q_OBJECT
public:
    ~LmThumbnailListBase() override;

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

    // The row's widget; a row that has none yet (it was never in view) gets
    // it now.
    ThumbnailItem *thumbnailAt(int row) const;
    // The row's widget if it has one.
    ThumbnailItem *existingThumbnailAt(int row) const;
    // Shows the slide's transition mark on the row, or keeps it for the
    // row's widget to come.
    void setEffectOf(int row, ILmSlide *slide);
    // The line that shows where dragged rows will land, over the rows.
    QWidget *insertionLine() const;

    // How long the rows in view must stay the same before the list looks at
    // them (see rowsInViewSettled).
    static constexpr int settleDelay = 60;

    // Around appending many rows at once: the view lays itself out and
    // places its row widgets once at the end instead of after every row.
    void beginBulkInsert();
    void endBulkInsert();

public Q_SLOTS:
    // nType 0 rearranged, 1 inserted, 2 removed, 3 transition effects changed.
    virtual void slotPresentationChanged(int nType, QVector<int> nIndex);
    void on_myTListWidgetModel_rowsMoved(QModelIndex sourceParent, int sourceStart, int sourceEnd,
                                         QModelIndex destinationParent, int destinationRow);

Q_SIGNALS:
    void SelectChanged();
    void currentChanged(int row);

protected:
    explicit LmThumbnailListBase(QWidget *parent);

    // The row widget for a row that needs one.
    virtual ThumbnailItem *createThumbnail() = 0;
    // Gives a newly made row widget what the list told its rows before it
    // existed.
    virtual void prepareThumbnail(ThumbnailItem *thumbnail);
    // Where a row keeps its transition mark until it has a widget.
    static constexpr int effectRole = Qt::UserRole + 1;
    // The drop destination to report for the first rowsMoved of a drop.
    virtual int dropRowFor(int destinationRow) const;

    QListWidgetItem *takeItem(int row);
    QSize rowSize() const;
    QRect rowRect(int row) const;
    // Where every row stands in the viewport, from the first row down.
    QVector<QRect> rowRects() const;
    // The row at the top of the viewport, -1 when there is none.
    int topVisibleRow() const;
    // Shows the row widgets that are in view; the others stay hidden, which
    // keeps long presentations cheap to lay out, renumber and paint.
    void revealVisibleRows();

    // Called once the rows in view have stopped changing, whatever changed
    // them.
    virtual void rowsInViewSettled();
    void scheduleSettle();
    // Selects `rows` and makes `current` the current row.
    void selectRows(const QVector<int> &rows, int current);

    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateEditorGeometries() override;

    ILmPresentation *m_presentation = nullptr;
    double m_scaleFactor = 1.0;
    LmCustomThumbnailItemDelegate *m_dragDelegate = nullptr;
    float m_addScale = 1.0f;
    int m_dropRow = -1;
    QVector<int> m_dragRows;
    bool m_isRemove = false;
    int m_bulkDepth = 0;
    bool m_viewportWasVisible = false;
    bool m_updatesWereEnabled = true;
    bool m_placingRows = false;
    int m_bulkFirst = -1;
    int m_bulkLast = -1;
    bool m_needHandlerLoseFoucs = true;
    bool m_keepingCurrent = false;
    int m_renumberFrom = -1;
    QTimer m_settle;
    QWidget *m_insertionLine = nullptr;

private:
    ThumbnailItem *addThumbnail(int row);
    void renumberFrom(int first);
    void keepCurrentSelected();
};
