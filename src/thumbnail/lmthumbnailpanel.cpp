/*
 * Drives the navigator for presentations whose slides load on demand. It owns one
 * LmThumbnailListWidget, hands it the host's presentation objects and passes on its slide
 * requests. init must run once after construction: it wires the request signal and has the base
 * class lay out the list. Loading fills one row per slide through fillRows. Slides that arrive
 * later update only rows that already have widgets. Row changes reach the host as currentChanged.
 */
#include "lmthumbnailpanel.h"

#include "ilmpresentation.h"
#include "lmslideclipboard.h"
#include "lmthumbnailitem.h"
#include "lmthumbnaillistwidget.h"
#include "lmwidgethelper.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

LmThumbnailPanel::LmThumbnailPanel(QWidget *parent)
    : LmThumbnailPanelBase(parent)
    , m_thumbnails(new LmThumbnailListWidget(this))
{
    setCursor(Qt::ArrowCursor);
    LmWidgetHelper::registerHostMetaTypes();
}

LmThumbnailPanel::~LmThumbnailPanel() = default;

void LmThumbnailPanel::init()
{
    connect(m_thumbnails, SIGNAL(signalGetSlide(QStringList)), this, SIGNAL(signalGetSlide(QStringList)));
    initPanel(m_thumbnails);
}

LmThumbnailListWidget *LmThumbnailPanel::list() const
{
    return m_thumbnails;
}

void LmThumbnailPanel::setPresentation(ILmPresentation *presentation)
{
    m_thumbnails->setPresentation(presentation);
}

void LmThumbnailPanel::setPresentationData(ILmPresentationData *presentationData)
{
    m_thumbnails->setPresentationData(presentationData);
}

bool LmThumbnailPanel::createThumnail()
{
    ILmPresentation *presentation = m_thumbnails->getPresentation();
    // A missing presentation gives 1.0 and an empty list; "4:3" gives 1.3333334, and "16:10" gives
    // 1.12.
    return fillRows(addScaleFor(presentation ? presentation->getFrameProportion() : QString(), true));
}

void LmThumbnailPanel::loadPresentationData()
{
    // fillRows returns false only when the panel was destroyed while it delivered posted events;
    // then nothing may touch it.
    if (createThumnail())
        setActiveByIndex(0);
}

void LmThumbnailPanel::slotCreateThumbnailList(int nCount)
{
    Q_UNUSED(nCount)
    loadPresentationData();
}

void LmThumbnailPanel::slotPresentationLoaded(int result)
{
    if (result == 0)
        createThumnail();
}

void LmThumbnailPanel::slotSlideLoaded(ILmSlide *pSlide)
{
    ILmPresentation *presentation = m_thumbnails->getPresentation();
    if (!presentation)
        return;
    // A row without a widget yet reads the slide's state when it gets one.
    const int row = presentation->indexOfSlide(pSlide);
    if (auto *item = static_cast<LmThumbnailItem *>(m_thumbnails->existingThumbnailAt(row)))
        item->setLoaded(pSlide);
}

void LmThumbnailPanel::on_myTListWidget_currentRowChanged(int currentRow)
{
    if (currentRow == -1)
        return;
    // fillRows sets the cache to -1; it stays -1 here, so setActiveByIndex, not this report, sets
    // it.
    if (m_currentRowCache == -1) {
        // The first report after a load, before setActiveByIndex runs.
        setCurrentOnPaste(currentRow);
        Q_EMIT currentChanged(currentRow, false);
        return;
    }
    // After a removal the base sets the cache to forgottenRow, so a row keeping its number is
    // still reported.
    if (m_thumbnails->isRemove() || currentRow == m_currentRowCache)
        return;
    m_currentRowCache = currentRow;
    // False while the list applies a change from the host.
    const bool bCmd = m_thumbnails->getCreateCmd();
    setCurrentOnPaste(currentRow);
    Q_EMIT currentChanged(currentRow, bCmd);
}

void LmThumbnailPanel::propertyChanged(const QString &ratio)
{
    if (m_thumbnails->count() == 0)
        return;
    const float addScale = addScaleFor(ratio, true);
    if (addScale != m_addScale) {
        m_thumbnails->setAddScale(addScale);
        m_addScale = addScale;
    }
}

void LmThumbnailPanel::changeRoveType(QString type)
{
    m_thumbnails->changeRoveType(type);
}

int LmThumbnailPanel::menuPosition(QListWidgetItem *clickedItem) const
{
    Q_UNUSED(clickedItem)
    return m_currentRowCache + 1;
}

bool LmThumbnailPanel::clipboardHoldsSlides() const
{
    return LmSlideClipboard::isCopiedSlideObject(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

QString &LmThumbnailPanel::menuStyleCache() const
{
    // One string for every panel of this class; the base fills it on the first menu, with that
    // panel's scale factor.
    static QString style;
    return style;
}

void LmThumbnailPanel::retranslateUi()
{
    LmThumbnailPanelBase::retranslateUi();
    // The host's page commands, relabelled in this panel's context.
    for (const char *id : {QT_TR_NOOP("ID_LM_SLIDER_NEW_PAGE"), QT_TR_NOOP("ID_SLIDE_COPY"), QT_TR_NOOP("ID_SLIDE_CUT"),
                           QT_TR_NOOP("ID_SLIDE_PASTE"), QT_TR_NOOP("ID_SLIDE_DELETE"), QT_TR_NOOP("ID_SLIDE_UP"),
                           QT_TR_NOOP("ID_SLIDE_TOP"), QT_TR_NOOP("ID_SLIDE_DOWN"), QT_TR_NOOP("ID_SLIDE_BOTTOM")}) {
        if (QAction *action = commandAction(id))
            action->setText(tr(action->property("ID").toString().toLatin1().constData()));
    }
}
