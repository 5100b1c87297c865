#include "lmthumbnaillistwidget.h"

#include "ilmpresentation.h"
#include "ilmpresentationdata.h"
#include "ilmslide.h"
#include "lmthumbnailitem.h"

#include <QCursor>
#include <QScrollBar>

LmThumbnailListWidget::LmThumbnailListWidget(QWidget *parent)
    : LmThumbnailListBase(parent)
{
    connect(verticalScrollBar(), SIGNAL(sliderReleased()), this, SLOT(slotSliderScrollRelease()));
}

LmThumbnailListWidget::~LmThumbnailListWidget() = default;

void LmThumbnailListWidget::setPresentationData(ILmPresentationData *presentationData)
{
    m_presentationData = presentationData;
    m_requested.clear();
}

LmThumbnailItem *LmThumbnailListWidget::itemAt(int row) const
{
    return static_cast<LmThumbnailItem *>(thumbnailAt(row));
}

void LmThumbnailListWidget::setSlideData(ILmSlide *slide, int row)
{
    // The host may name a row the list no longer has.
    if (LmThumbnailItem *item = itemAt(row))
        item->setSlideData(slide, row);
}

bool LmThumbnailListWidget::getCreateCmd() const
{
    return m_createCmd;
}

void LmThumbnailListWidget::changeRoveType(QString type)
{
    m_roveType = type;
    for (int row = 0; row < count(); ++row) {
        if (auto *item = static_cast<LmThumbnailItem *>(existingThumbnailAt(row)))
            item->changeRoveType(type);
    }
}

void LmThumbnailListWidget::prepareThumbnail(ThumbnailItem *thumbnail)
{
    if (!m_roveType.isEmpty())
        static_cast<LmThumbnailItem *>(thumbnail)->changeRoveType(m_roveType);
}

ThumbnailItem *LmThumbnailListWidget::createThumbnail()
{
    // Born inside the viewport, as the plain list's rows are.
    return new LmThumbnailItem(viewport(), m_scaleFactor, m_addScale, m_presentation);
}

void LmThumbnailListWidget::slotPresentationChanged(int nType, QVector<int> nIndex)
{
    m_createCmd = false;
    LmThumbnailListBase::slotPresentationChanged(nType, nIndex);
    if (nType == 1) {
        // Rows moved under a still cursor: put the green border where the
        // cursor now is, except on the row just inserted and made current.
        const int inserted = nIndex.isEmpty() ? -1 : *std::max_element(nIndex.cbegin(), nIndex.cend());
        // Asking the window system for the cursor is a round trip: once is enough.
        const QPoint cursor = QCursor::pos();
        for (int row = 0; row < count(); ++row) {
            if (row == inserted)
                continue;
            if (auto *item = static_cast<LmThumbnailItem *>(existingThumbnailAt(row)))
                item->updateHoverState(cursor);
        }
    }
    m_createCmd = true;
}

void LmThumbnailListWidget::slotSliderScrollRelease()
{
    requestSlidesInView(false);
}

void LmThumbnailListWidget::reset()
{
    // A new load: whatever was asked for before may be asked for again.
    m_requested.clear();
    LmThumbnailListBase::reset();
}

void LmThumbnailListWidget::rowsInViewSettled()
{
    requestSlidesInView(true);
}

void LmThumbnailListWidget::requestSlidesInView(bool onlyNew)
{
    if (!m_presentationData || !m_presentationData->isPartialLoad() || !m_presentation)
        return;
    QStringList ids;
    for (int row : getCurrent()) {
        ILmSlide *slide = m_presentation->getSlide(row);
        if (!slide)
            continue;
        const QString id = slide->getSlideId();
        if (slide->isLoaded()) {
            // Should the host ever unload it, it is asked for again.
            m_requested.remove(id);
            continue;
        }
        if (onlyNew && m_requested.contains(id))
            continue;
        m_requested.insert(id);
        ids.append(id);
    }
    if (!ids.isEmpty())
        Q_EMIT signalGetSlide(ids);
}

void LmThumbnailListWidget::wheelEvent(QWheelEvent *event)
{
    slotSliderScrollRelease();
    QListView::wheelEvent(event);
}

int LmThumbnailListWidget::dropRowFor(int destinationRow) const
{
    // Qt counts the destination before the dragged rows leave; this list
    // counts it as if the current row had been taken out first (see
    // ILmPresentation::moveSlides).
    return destinationRow > currentRow() ? destinationRow - 1 : destinationRow;
}

void LmThumbnailListWidget::dropEvent(QDropEvent *event)
{
    m_insertionLine->hide();
    QListWidget::dropEvent(event);
    m_presentation->moveSlides(m_dragRows, m_dropRow);
    m_dropRow = -1;
}

void LmThumbnailListWidget::startDrag(Qt::DropActions supportedActions)
{
    LmThumbnailItem *dragged = itemAt(currentRow());
    LmThumbnailListBase::startDrag(supportedActions);
    if (dragged)
        dragged->setDragLook(false);
}
