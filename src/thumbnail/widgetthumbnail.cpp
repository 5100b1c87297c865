/*
 * A slide navigator panel built on an LmThumbnailList. It adds presentation loading, paced
 * refreshing of effect marks and the list-specific hooks of the shared context menu. After a
 * successful load, fillRows creates one row per slide and signaleLoadDetailPage then runs
 * slotLoadPage. That pass walks the slides and, at the first slide not yet loaded, starts a
 * single-shot timer whose timeout emits the signal again. init must be called after construction,
 * because it builds the panel around the list.
 */
#include "widgetthumbnail.h"

#include "ilmpresentation.h"
#include "ilmslide.h"
#include "lmslideclipboard.h"
#include "lmthumbnaillist.h"
#include "thumbnailitem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

WidgetThumbnail::WidgetThumbnail(QWidget *parent)
    : LmThumbnailPanelBase(parent)
    , m_thumbnails(new LmThumbnailList(this))
{
    // Queued, so each pass runs from the event loop after the emitter returns, never nested inside
    // it.
    connect(this, SIGNAL(signaleLoadDetailPage()), this, SLOT(slotLoadPage()), Qt::QueuedConnection);
    // While a slide is still loading the passes are paced, so a slide that
    // never finishes does not hold a core busy.
    m_nextPass.setSingleShot(true);
    m_nextPass.setInterval(loadPassInterval);
    connect(&m_nextPass, &QTimer::timeout, this, &WidgetThumbnail::signaleLoadDetailPage);
}

WidgetThumbnail::~WidgetThumbnail() = default;

void WidgetThumbnail::init()
{
    initPanel(m_thumbnails);
}

LmThumbnailList *WidgetThumbnail::list() const
{
    return m_thumbnails;
}

void WidgetThumbnail::setActionsManager(ILmActionsManager *actionsManager)
{
    LmThumbnailPanelBase::setActionsManager(actionsManager);
}

void WidgetThumbnail::setPresentation(ILmPresentation *presentation)
{
    m_thumbnails->setPresentation(presentation);
}

ILmPresentation *WidgetThumbnail::getPresentation()
{
    return m_thumbnails->getPresentation();
}

int WidgetThumbnail::getCurrentIndex()
{
    return m_thumbnails->currentRow();
}

// A nonzero result leaves the list untouched. The height multiplier comes from the application's
// "frameProportion" property.
void WidgetThumbnail::slotPresentationLoaded(int result)
{
    if (result != 0)
        return;
    // A false return means the panel was destroyed during the fill, so nothing may be emitted from
    // it.
    if (fillRows(addScaleFor(qApp->property("frameProportion").toString(), false)))
        Q_EMIT signaleLoadDetailPage();
}

// Each pass restarts at slide 0, so the slides before the one still loading are refreshed again on
// the next pass. The pass ends when every slide has loaded.
void WidgetThumbnail::slotLoadPage()
{
    ILmPresentation *presentation = m_thumbnails->getPresentation();
    if (!presentation)
        return;
    const int n = presentation->getSlideCount();
    for (int i = 0; i < n; ++i) {
        ILmSlide *slide = presentation->getSlide(i);
        // The list may hold fewer rows than the presentation has slides.
        if (ThumbnailItem *row = m_thumbnails->existingThumbnailAt(i))
            row->refreshEffect();
        else if (i < m_thumbnails->count())
            m_thumbnails->setEffectOf(i, slide);
        if (slide && !slide->isLoaded()) {
            m_nextPass.start();
            return;
        }
    }
}

// Ignores -1, changes made while rows are being removed, and a repeat of the cached row, so
// currentChanged fires once per real change.
void WidgetThumbnail::on_myTListWidget_currentRowChanged(int currentRow)
{
    if (currentRow == -1 || m_thumbnails->isRemove() || currentRow == m_currentRowCache)
        return;
    m_currentRowCache = currentRow;
    setCurrentOnPaste(currentRow);
    Q_EMIT currentChanged(currentRow);
}

// Rows are resized only when the multiplier actually changes, judged by exact float comparison.
void WidgetThumbnail::propertyChanged(const QString &ratio)
{
    const float addScale = addScaleFor(ratio, false);
    if (addScale != m_addScale) {
        m_thumbnails->setAddScale(addScale);
        m_addScale = addScale;
    }
}

// 0 when the click hit no item; otherwise the clicked row plus one, as the base class expects.
int WidgetThumbnail::menuPosition(QListWidgetItem *clickedItem) const
{
    return clickedItem ? m_thumbnails->row(clickedItem) + 1 : 0;
}

bool WidgetThumbnail::clipboardHoldsSlides() const
{
    return LmSlideClipboard::isCopiedSlideText(QApplication::clipboard()->text(QClipboard::Clipboard));
}

// One string shared by every WidgetThumbnail.
QString &WidgetThumbnail::menuStyleCache() const
{
    static QString style;
    return style;
}
