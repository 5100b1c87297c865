#include "lmthumbnaillistbase.h"

#include "ilmpresentation.h"
#include "ilmslide.h"
#include "lmcustomthumbnailitemdelegate.h"
#include "lmslideitemselectionmodel.h"
#include "lmwidgethelper.h"
#include "thumbnailitem.h"

#include <QDragMoveEvent>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

const char scrollBarStyle[] =
    "QScrollBar:vertical {width:%2px;padding-right:2px;background: rgba(0,0,0,0%);margin: 0px 0px 0px 0px;"
    "border: none;}QScrollBar::handle:vertical {background: rgba(0, 0, 0, 20%);border-radius: %1px;border: none;}"
    "QScrollBar::handle:vertical:hover {background: rgba(0, 0, 0, 30%);margin: 0px 0px 0px 0px;"
    "border-radius: %1px;border: none;}QScrollBar::handle:vertical:pressed {background: rgba(0, 0, 0,40%);"
    "margin: 0px 0px 0px 0px;border-radius: %1px;border: none;}QScrollBar::add-line:vertical "
    "{background: transparent;height: 0px;subcontrol-position: bottom;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical {background: transparent;height: 0px;subcontrol-position: top;"
    "subcontrol-origin: margin;}QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical "
    "{border: 1px solid grey;width: %1px; height: %1px;background: white;}QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical {background: none;}";

} // namespace

LmThumbnailListBase::LmThumbnailListBase(QWidget *parent)
    : QListWidget(parent)
    , m_dragDelegate(new LmCustomThumbnailItemDelegate(this))
{
    setObjectName(QStringLiteral("myTListWidget"));
    setStyleSheet(QStringLiteral("QWidget#myTListWidget{ background-color:#f2f3f9;}"));
    model()->setObjectName(QStringLiteral("myTListWidgetModel"));
    verticalScrollBar()->setObjectName(QStringLiteral("Vertical"));
    // The scroll bar's own menu (scroll here, top, bottom…) makes no sense here.
    verticalScrollBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    QItemSelectionModel *previous = selectionModel();
    setSelectionModel(new LmSlideItemSelectionModel(model(), this));
    delete previous;
    m_insertionLine = new QWidget(viewport());
    m_insertionLine->setObjectName(QStringLiteral("insertionLine"));
    m_insertionLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_insertionLine->setAttribute(Qt::WA_StyledBackground);
    m_insertionLine->setStyleSheet(QStringLiteral("background-color:#00b266;"));
    m_insertionLine->hide();
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleDelay);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        // Not every path that uncovers rows places their widgets (a taller
        // viewport does not): whatever is in view now shows.
        revealVisibleRows();
        rowsInViewSettled();
    });
    QMetaObject::connectSlotsByName(this);
}

LmThumbnailListBase::~LmThumbnailListBase() = default;

void LmThumbnailListBase::init()
{
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);

    setSelectionRectVisible(false);
    setSpacing(0);
    setFixedWidth(LmWidgetHelper::scaled(m_scaleFactor, 164));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDropIndicatorShown(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::TargetMoveAction);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    verticalScrollBar()->setStyleSheet(QString::fromLatin1(scrollBarStyle)
                                           .arg(LmWidgetHelper::scaled(m_scaleFactor, 3.0))
                                           .arg(m_scaleFactor * 8.0));
}

void LmThumbnailListBase::setPresentation(ILmPresentation *presentation)
{
    if (presentation == m_presentation)
        return;
    m_presentation = presentation;
    clear();
}

ILmPresentation *LmThumbnailListBase::getPresentation()
{
    return m_presentation;
}

QSize LmThumbnailListBase::rowSize() const
{
    return ThumbnailItem::rowSize(m_scaleFactor, m_addScale);
}

ThumbnailItem *LmThumbnailListBase::existingThumbnailAt(int row) const
{
    // By model index: a QListWidgetItem finds its own row by searching the
    // list once its cached row is stale, which is every row below an insert.
    if (row < 0 || row >= count())
        return nullptr;
    return qobject_cast<ThumbnailItem *>(indexWidget(model()->index(row, 0)));
}

ThumbnailItem *LmThumbnailListBase::thumbnailAt(int row) const
{
    if (ThumbnailItem *existing = existingThumbnailAt(row))
        return existing;
    if (row < 0 || row >= count())
        return nullptr;
    // A row gets its widget when it first comes into view or when somebody
    // asks for it; a row nobody has seen costs its list entry only.
    return const_cast<LmThumbnailListBase *>(this)->addThumbnail(row);
}

void LmThumbnailListBase::prepareThumbnail(ThumbnailItem *thumbnail)
{
    Q_UNUSED(thumbnail)
}

void LmThumbnailListBase::setEffectOf(int row, ILmSlide *slide)
{
    if (!slide || row < 0 || row >= count())
        return;
    const bool hasEffect = !ThumbnailItem::slideHasNoEffect(slide);
    // Kept with the row, for its widget to show once it has one.
    item(row)->setData(effectRole, hasEffect);
    if (ThumbnailItem *thumbnail = existingThumbnailAt(row))
        thumbnail->setHasEffect(hasEffect);
}

QRect LmThumbnailListBase::rowRect(int row) const
{
    return visualRect(model()->index(row, 0));
}

int LmThumbnailListBase::topVisibleRow() const
{
    return indexAt(QPoint(1, 1)).row();
}

void LmThumbnailListBase::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // No widget yet: the layout gives one to the rows that come into view.
    if (m_bulkDepth > 0) {
        // Rows below keep their old numbers until the bulk insert ends:
        // renumbering them after every row made inserting k rows cost k
        // times the whole list.
        m_bulkFirst = m_bulkFirst < 0 ? start : qMin(m_bulkFirst, start);
        m_bulkLast = qMax(m_bulkLast, end);
        if (end + 1 < count())
            m_renumberFrom = m_renumberFrom < 0 ? start : qMin(m_renumberFrom, start);
        return;
    }
    renumberFrom(end + 1);
    QListView::rowsInserted(parent, start, end);
    scheduleSettle();
}

ThumbnailItem *LmThumbnailListBase::addThumbnail(int row)
{
    ThumbnailItem *thumbnail = createThumbnail();
    // A right-click on the picture reaches whoever listens to the list's own
    // context-menu signal, at the place in the list where it happened.
    connect(thumbnail, &QWidget::customContextMenuRequested, this, [this, thumbnail](const QPoint &pos) {
        Q_EMIT customContextMenuRequested(thumbnail->mapTo(viewport(), pos));
    });
    static const QString effectDir = QStringLiteral("imageDir:/64_64/");
    static const QString effectImage = LmWidgetHelper::iconPath(effectDir, QStringLiteral("ID_EFFECT"));
    static const QString effectHover = LmWidgetHelper::iconPath(effectDir, QStringLiteral("ID_EFFECT"), QStringLiteral("_HOVER"));
    static const QString effectSelect =
        LmWidgetHelper::iconPath(effectDir, QStringLiteral("ID_EFFECT"), QStringLiteral("_SELECT"));
    thumbnail->setEffectImages(effectImage, effectHover, effectSelect);
    thumbnail->setFixedSize(rowSize());
    setItemWidget(item(row), thumbnail);
    // Placed and shown by the next layout if it turns out to be in view.
    thumbnail->hide();
    thumbnail->setIndex(row);
    const QVariant effect = item(row)->data(effectRole);
    if (effect.isValid())
        thumbnail->setHasEffect(effect.toBool());
    if (selectionModel()->isSelected(model()->index(row, 0)))
        thumbnail->setSelected(true);
    prepareThumbnail(thumbnail);
    // Asked for outside a layout while in view: it shows at once.
    if (!m_placingRows && m_bulkDepth == 0 && viewport()->isVisible()) {
        const QRect rect = rowRect(row);
        if (rect.intersects(viewport()->rect())) {
            thumbnail->setGeometry(rect);
            thumbnail->show();
        }
    }
    return thumbnail;
}

void LmThumbnailListBase::renumberFrom(int first)
{
    for (int row = qMax(0, first); row < count(); ++row) {
        if (ThumbnailItem *rowThumbnail = existingThumbnailAt(row))
            rowThumbnail->setIndex(row);
    }
}

void LmThumbnailListBase::updateEditorGeometries()
{
    // Qt's version shows every row widget wherever it is; rows out of view
    // only need their place. During a bulk insert the posted events it
    // delivers would place the rows after every batch; its end lays the
    // list out once.
    if (m_placingRows || m_bulkDepth > 0)
        return;
    m_placingRows = true;
    executeDelayedItemsLayout();
    const QVector<QRect> rects = rowRects();
    const QRect view = viewport()->rect();
    for (int row = 0; row < rects.size(); ++row) {
        const QRect &rect = rects.at(row);
        const bool inView = rect.intersects(view);
        ThumbnailItem *widget = existingThumbnailAt(row);
        if (!widget && inView)
            widget = addThumbnail(row);
        if (!widget)
            continue;
        if (widget->geometry() != rect)
            widget->setGeometry(rect);
        if (inView && widget->isHidden())
            widget->show();
        else if (!inView && !widget->isHidden())
            widget->hide();
    }
    m_placingRows = false;
}

QVector<QRect> LmThumbnailListBase::rowRects() const
{
    QVector<QRect> rects;
    const int n = count();
    if (n == 0)
        return rects;
    rects.reserve(n);
    // The rows stand top to bottom without spacing, all as wide as the view:
    // each row starts where the one above ends. Asking the view for every
    // row's rectangle builds a complete style option per row, which made
    // re-placing the rows after an insert the larger part of its cost.
    QRect rect = rowRect(0);
    for (int row = 0; row < n; ++row) {
        if (row > 0)
            rect = QRect(rect.left(), rect.bottom() + 1, rect.width(), item(row)->sizeHint().height());
        rects.append(rect);
    }
    // Should the view ever lay the rows out otherwise, its word counts.
    if (rects.constLast() != rowRect(n - 1)) {
        for (int row = 0; row < n; ++row)
            rects[row] = rowRect(row);
    }
    return rects;
}

void LmThumbnailListBase::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    revealVisibleRows();
    scheduleSettle();
}

void LmThumbnailListBase::scheduleSettle()
{
    // Keyboard, wheel, scroll bar, drag auto-scroll, resizing, proportion
    // changes and the host's notices all change which rows are in view;
    // they meet here, and the rows in view are looked at once it all stops.
    m_settle.start();
}

void LmThumbnailListBase::rowsInViewSettled()
{
}

void LmThumbnailListBase::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    scheduleSettle();
}

void LmThumbnailListBase::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    scheduleSettle();
}

void LmThumbnailListBase::revealVisibleRows()
{
    const int top = topVisibleRow();
    if (top < 0)
        return;
    const QRect view = viewport()->rect();
    for (int row = top; row < count(); ++row) {
        const QRect rect = rowRect(row);
        if (!rect.intersects(view))
            break;
        ThumbnailItem *widget = thumbnailAt(row);
        if (widget && widget->isHidden()) {
            widget->setGeometry(rect);
            widget->show();
        }
    }
}

void LmThumbnailListBase::beginBulkInsert()
{
    // A bulk load delivers posted events, and one of them may start another.
    if (m_bulkDepth++ > 0)
        return;
    m_bulkFirst = m_bulkLast = m_renumberFrom = -1;
    // With a layout pending, new row widgets are placed by that layout.
    scheduleDelayedItemsLayout();
    // Rows shown inside a visible viewport each join the window's list of
    // areas to repaint, a list Qt searches on every addition. Inside a hidden
    // viewport they wait; the rows in view are shown by the layout at the end.
    m_viewportWasVisible = viewport()->isVisible();
    if (m_viewportWasVisible)
        viewport()->hide();
    // A paint of the list lays out every row it has so far; the bulk insert
    // delivers the window's pending paints with the other posted events, so
    // the list is not painted until every row is in.
    m_updatesWereEnabled = updatesEnabled();
    setUpdatesEnabled(false);
}

void LmThumbnailListBase::endBulkInsert()
{
    if (m_bulkDepth == 0 || --m_bulkDepth > 0)
        return;
    if (m_updatesWereEnabled)
        setUpdatesEnabled(true);
    if (m_viewportWasVisible)
        viewport()->show();
    const int last = qMin(m_bulkLast, count() - 1);
    // One pass renumbers every row below the first insert that had rows
    // below it; appending needs none.
    if (m_renumberFrom >= 0)
        renumberFrom(m_renumberFrom);
    m_renumberFrom = -1;
    if (m_bulkFirst >= 0 && m_bulkFirst <= last)
        QListView::rowsInserted(QModelIndex(), m_bulkFirst, last);
    else
        scheduleDelayedItemsLayout();
    m_bulkFirst = m_bulkLast = -1;
    scheduleSettle();
}

void LmThumbnailListBase::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    for (int row = start + 1; row < count(); ++row) {
        if (ThumbnailItem *rowThumbnail = existingThumbnailAt(row))
            rowThumbnail->setIndex(row - 1);
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void LmThumbnailListBase::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // Rows without a widget take their state when they get one.
    for (const QModelIndex &index : deselected.indexes()) {
        if (ThumbnailItem *thumbnail = existingThumbnailAt(index.row()))
            thumbnail->setSelected(false);
    }
    for (const QModelIndex &index : selected.indexes()) {
        if (ThumbnailItem *thumbnail = existingThumbnailAt(index.row()))
            thumbnail->setSelected(true);
    }
    keepCurrentSelected();
    if (selectionModel()->hasSelection())
        Q_EMIT SelectChanged();
}

void LmThumbnailListBase::keepCurrentSelected()
{
    // The host shows the current row: a Ctrl-click that takes it out of the
    // selection would leave the canvas on a page that is not selected. The
    // current row moves to the nearest row still selected instead (or stays
    // selected when it was the only one).
    const QModelIndex current = currentIndex();
    if (!current.isValid() || m_keepingCurrent || selectionModel()->isSelected(current))
        return;
    m_keepingCurrent = true;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        selectionModel()->select(current, QItemSelectionModel::Select);
    } else {
        QModelIndex nearest = selected.first();
        for (const QModelIndex &index : selected) {
            if (qAbs(index.row() - current.row()) < qAbs(nearest.row() - current.row()))
                nearest = index;
        }
        selectionModel()->setCurrentIndex(nearest, QItemSelectionModel::NoUpdate);
    }
    m_keepingCurrent = false;
}

void LmThumbnailListBase::selectRows(const QVector<int> &rows, int current)
{
    // One range per run of neighbouring rows: pasted pages arrive as one
    // run, and Qt compares selections range by range.
    QVector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    for (int i = 0; i < sorted.size();) {
        int last = i;
        while (last + 1 < sorted.size() && sorted.at(last + 1) <= sorted.at(last) + 1)
            ++last;
        const int first = qMax(0, sorted.at(i));
        const int end = qMin(count() - 1, sorted.at(last));
        if (first <= end)
            selection.select(model()->index(first, 0), model()->index(end, 0));
        i = last + 1;
    }
    if (current < 0 || current >= count())
        return;
    setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::Select);
}

void LmThumbnailListBase::slotPresentationChanged(int nType, QVector<int> nIndex)
{
    std::sort(nIndex.begin(), nIndex.end());

    switch (nType) {
    case 0: {
        if (!nIndex.isEmpty()) {
            // The moved rows stay selected, the first of them current.
            selectRows(nIndex, nIndex.first());
            Q_EMIT currentRowChanged(nIndex.first());
        }
        // Let the move's pending layout and paint work settle before the
        // rows are rebound to their slides.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        for (int row = 0; row < count(); ++row) {
            ThumbnailItem *thumbnail = existingThumbnailAt(row);
            if (!thumbnail)
                continue;
            thumbnail->setIndex(row);
            setIndexWidget(model()->index(row, 0), thumbnail);
        }
        updateGeometry();
        scheduleSettle();
        break;
    }
    case 1:
        if (nIndex.size() > 1)
            beginBulkInsert();
        for (int row : qAsConst(nIndex)) {
            auto *rowItem = new QListWidgetItem();
            rowItem->setSizeHint(rowSize());
            insertItem(row, rowItem);
        }
        if (nIndex.size() > 1)
            endBulkInsert();
        // Pasted pages stay selected together, the last of them current.
        if (!nIndex.isEmpty())
            selectRows(nIndex, nIndex.last());
        setFocus(Qt::OtherFocusReason);
        break;
    case 2: {
        QListWidgetItem *currentBefore = currentItem();
        bool currentRemoved = false;
        for (auto it = nIndex.crbegin(); it != nIndex.crend(); ++it) {
            if (*it >= 0 && *it < count() && item(*it) == currentBefore)
                currentRemoved = true;
            // takeItem hands the row over to the caller; nobody else frees it.
            delete takeItem(*it);
        }
        // The list keeps a current, selected row: the current one if it
        // stays, else the one now standing where the first removed row
        // stood, or the last. Qt moves the current row quietly while rows
        // go, so it is reported here in any case.
        int current = -1;
        if (currentBefore && !currentRemoved)
            current = row(currentBefore);
        else if (count() > 0)
            current = nIndex.isEmpty() ? currentRow() : qBound(0, nIndex.first(), count() - 1);
        if (current >= 0) {
            const bool wasCurrent = currentRow() == current;
            if (currentRemoved || !currentBefore)
                selectRows({current}, current);
            else
                selectionModel()->select(model()->index(current, 0), QItemSelectionModel::Select);
            if (wasCurrent)
                Q_EMIT currentRowChanged(current);
        }
        setFocus(Qt::OtherFocusReason);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scheduleSettle();
        break;
    }
    case 3:
        for (int row : qAsConst(nIndex)) {
            // The host may name a row that is already gone; skip it.
            if (row >= 0 && row < count())
                setEffectOf(row, m_presentation->getSlide(row));
        }
        break;
    default:
        break;
    }
}

void LmThumbnailListBase::on_myTListWidgetModel_rowsMoved(QModelIndex sourceParent, int sourceStart, int sourceEnd,
                                                      QModelIndex destinationParent, int destinationRow)
{
    Q_UNUSED(sourceParent)
    Q_UNUSED(sourceStart)
    Q_UNUSED(sourceEnd)
    Q_UNUSED(destinationParent)
    if (m_dropRow == -1)
        m_dropRow = dropRowFor(destinationRow);
}

int LmThumbnailListBase::dropRowFor(int destinationRow) const
{
    return destinationRow;
}

QVector<int> LmThumbnailListBase::getCurrent()
{
    QVector<int> rows;
    const int top = topVisibleRow();
    if (top < 0)
        return rows;
    const QRect visible = rect();
    for (int row = top; row < count(); ++row) {
        if (!rowRect(row).intersects(visible))
            break;
        rows.append(row);
    }
    return rows;
}

QVector<int> LmThumbnailListBase::getSelections()
{
    QVector<int> rows;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void LmThumbnailListBase::setAddScale(float addScale)
{
    if (addScale != m_addScale) {
        m_addScale = addScale;
        const QSize size = rowSize();
        for (int row = 0; row < count(); ++row) {
            item(row)->setSizeHint(size);
            if (ThumbnailItem *thumbnail = existingThumbnailAt(row)) {
                thumbnail->setFixedSize(size);
                thumbnail->setAddScale(addScale);
            }
        }
    }
    if (QListWidgetItem *current = currentItem())
        scrollToItem(current, QAbstractItemView::EnsureVisible);
    scheduleSettle();
}

float LmThumbnailListBase::addScale() const
{
    return m_addScale;
}

void LmThumbnailListBase::setNeedHandlerLoseFoucs(bool need)
{
    m_needHandlerLoseFoucs = need;
}

bool LmThumbnailListBase::getNeedHandlerLoseFoucs() const
{
    return m_needHandlerLoseFoucs;
}

bool LmThumbnailListBase::isRemove() const
{
    return m_isRemove;
}

QListWidgetItem *LmThumbnailListBase::takeItem(int row)
{
    m_isRemove = true;
    QListWidgetItem *taken = QListWidget::takeItem(row);
    m_isRemove = false;
    return taken;
}

void LmThumbnailListBase::focusOutEvent(QFocusEvent *event)
{
    // Off while the panel's context menu is open, so the menu acts on the
    // whole multi-selection.
    if (!m_needHandlerLoseFoucs)
        return;
    setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
    QAbstractItemView::focusOutEvent(event);
}

void LmThumbnailListBase::startDrag(Qt::DropActions supportedActions)
{
    m_dragRows = getSelections();
    QAbstractItemDelegate *previous = itemDelegate();
    setItemDelegate(m_dragDelegate);
    QListView::startDrag(supportedActions);
    setItemDelegate(previous);
    m_insertionLine->hide();
}

void LmThumbnailListBase::dragMoveEvent(QDragMoveEvent *event)
{
    QListWidget::dragMoveEvent(event);
    // The view draws its drop indicator on the viewport, under the row
    // widgets that cover it: the insertion line stands above them instead.
    if (!event->isAccepted()) {
        m_insertionLine->hide();
        return;
    }
    const QModelIndex under = indexAt(event->pos());
    int y = -1;
    switch (dropIndicatorPosition()) {
    case QAbstractItemView::AboveItem:
        y = visualRect(under).top();
        break;
    case QAbstractItemView::BelowItem:
        y = visualRect(under).bottom() + 1;
        break;
    case QAbstractItemView::OnViewport:
        if (count() > 0)
            y = rowRect(count() - 1).bottom() + 1;
        break;
    default:
        break;
    }
    if (y < 0) {
        m_insertionLine->hide();
        return;
    }
    const int thickness = LmWidgetHelper::scaled(m_scaleFactor, 3);
    m_insertionLine->setGeometry(0, qBound(0, y - thickness / 2, viewport()->height() - thickness),
                                 viewport()->width(), thickness);
    m_insertionLine->show();
    m_insertionLine->raise();
}

void LmThumbnailListBase::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_insertionLine->hide();
    QListWidget::dragLeaveEvent(event);
}

QWidget *LmThumbnailListBase::insertionLine() const
{
    return m_insertionLine;
}

void LmThumbnailListBase::dropEvent(QDropEvent *event)
{
    m_insertionLine->hide();
    m_dropRow = -1;
    QListWidget::dropEvent(event);
    m_presentation->moveSlides(m_dragRows, m_dropRow);
    m_dropRow = -1;
}
