#include "lmthumbnailitem.h"

#include "ilmpresentation.h"
#include "ilmslide.h"
#include "lmthumbnailcanvas.h"
#include "lmwidgethelper.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>

const LmThumbnailItem::LmLooks &LmThumbnailItem::lmLooks()
{
    static const LmLooks looks = [] {
        LmLooks l;
        l.indexName = QStringLiteral("m_pLabelIndex");
        l.normal = QStringLiteral("QLabel#m_pLabelIndex{\tcolor:#333333;}QFrame#m_frame{border: 2px solid #cccccc;}"
                                  "QFrame#m_frame:hover{border: 2px solid #00b266;}");
        l.selected = QStringLiteral("QWidget#thumnailitem{ background-color:#e4e6eb;}QLabel#m_pLabelIndex,#m_effect{"
                                    "\tcolor:#00b266;   background-color:#e4e6eb;}QFrame#m_frame{background-color:#00b266}");
        l.placeholder = QStringLiteral("QWidget#thumnailitem{ background-color:#f2f3f9;}QLabel#m_pLabelIndex,#m_effect{"
                                       "\tcolor:#00b266;   background-color:#e4e6eb;}QFrame#m_frame{background-color:#00b266}");
        l.plain = QStringLiteral("QLabel#m_pLabelIndex{\tcolor:#333333;}QFrame#m_frame{border: 2px solid #cccccc;}");
        l.hovered = QStringLiteral("QLabel#m_pLabelIndex{\tcolor:#333333;}QFrame#m_frame{border: 2px solid #00b266;}");
        return l;
    }();
    return looks;
}

QMovie *LmThumbnailItem::loadingMovie()
{
    // Owned by the application, so it outlives every row and is freed at exit.
    static QMovie *movie = [] {
        auto *m = new QMovie(QStringLiteral("imageDir:/64_64/PPThelper/load.gif"), QByteArray(),
                             QCoreApplication::instance());
        m->setSpeed(100);
        m->setScaledSize(QSize(30, 30));
        m->setCacheMode(QMovie::CacheAll);
        // It runs only while a row on screen shows it (see showLoading).
        return m;
    }();
    return movie;
}

LmThumbnailItem::LmThumbnailItem(QWidget *parent, double scaleFactor, float addScale, ILmPresentation *presentation)
    : ThumbnailItem(parent, scaleFactor, addScale, presentation, lmLooks())
{
    const double s = scaleFactor;
    const double f = addScale;
    m_loading = new QLabel(m_frame);
    m_loading->setStyleSheet(QStringLiteral("background-color:white; border:0px"));
    m_loading->setFixedSize(LmWidgetHelper::scaled(s, 114), static_cast<int>(s * 64 * f));
    m_loading->setAlignment(Qt::AlignCenter);
    static_cast<QGridLayout *>(m_frame->layout())->addWidget(m_loading, 0, 1);
    m_icon->hide();
}

LmThumbnailItem::~LmThumbnailItem()
{
    setMovieShown(false);
}

int LmThumbnailItem::s_movieViewers = 0;

void LmThumbnailItem::setMovieShown(bool shown)
{
    // One animation for every loading row, running only while at least one
    // of them is on screen: hidden rows cost nothing per frame, and a list
    // whose rows in view are all loaded leaves the process at rest.
    if (shown == m_movieShown)
        return;
    m_movieShown = shown;
    QMovie *movie = loadingMovie();
    if (shown) {
        m_loading->setMovie(movie);
        if (s_movieViewers++ == 0)
            movie->start();
    } else {
        m_loading->setMovie(nullptr);
        if (--s_movieViewers == 0)
            movie->stop();
    }
}

int LmThumbnailItem::loadingMovieViewers()
{
    return s_movieViewers;
}

bool LmThumbnailItem::isMovieShown() const
{
    return m_movieShown;
}

void LmThumbnailItem::setIndex(int row)
{
    ThumbnailItem::setIndex(row);
    ILmSlide *slide = m_presentation->getSlide(row);
    if (!slide)
        return;
    if (slide->isLoaded())
        setLoaded(slide);
    else if (m_loaded)
        setLoading();
}

void LmThumbnailItem::setLoaded(ILmSlide *slide)
{
    // Renumbering calls this for every loaded row; the picture only has to
    // replace the animation once.
    if (!m_loaded) {
        m_loaded = true;
        setMovieShown(false);
        m_loading->hide();
        m_icon->show();
    }
    refreshEffect(slide);
}

void LmThumbnailItem::setLoading()
{
    // Rebound to a slide the host has not built yet (after a move): the
    // loading look, never an empty picture.
    m_loaded = false;
    m_icon->hide();
    m_loading->show();
    setMovieShown(isVisible());
}

void LmThumbnailItem::showEvent(QShowEvent *event)
{
    ThumbnailItem::showEvent(event);
    if (!m_loaded)
        setMovieShown(true);
}

void LmThumbnailItem::hideEvent(QHideEvent *event)
{
    ThumbnailItem::hideEvent(event);
    setMovieShown(false);
}

bool LmThumbnailItem::isLoaded() const
{
    return m_loaded;
}

void LmThumbnailItem::refreshEffect(ILmSlide *slide)
{
    if (slide)
        setHasEffect(!slideHasNoEffect(slide));
}

void LmThumbnailItem::setSlideData(ILmSlide *slide, int row)
{
    m_index = row;
    setNumberText(QString::number(row + 1));
    attachSlide(slide, row);
}

void LmThumbnailItem::setDragLook(bool dragging)
{
    setStyleSheet(dragging ? lmLooks().placeholder : lmLooks().selected);
    m_indexLabel->setVisible(!dragging);
    m_effect->setVisible(!dragging);
    m_frame->setVisible(!dragging);
}

void LmThumbnailItem::updateHoverState()
{
    updateHoverState(QCursor::pos());
}

void LmThumbnailItem::updateHoverState(QPoint cursor)
{
    if (m_selected)
        return;
    // Where the row stands on screen depends on the window, its frame and
    // what the host put above the list: ask the row itself.
    const bool under = isVisible() && rect().contains(mapFromGlobal(cursor));
    if (under && !m_hover) {
        setStyleSheet(lmLooks().hovered);
        m_hover = true;
    } else if (!under && m_hover) {
        setStyleSheet(lmLooks().plain);
        m_hover = false;
    }
}

bool LmThumbnailItem::isHoverShown() const
{
    return m_hover;
}

void LmThumbnailItem::changeRoveType(QString type)
{
    m_icon->changeRoveType(type);
}

void LmThumbnailItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    m_hover = true;
    if (!m_selected)
        setStyleSheet(lmLooks().normal);
    if (m_hasEffect && !m_selected)
        showEffectImage(m_effectHoverImage);
}

void LmThumbnailItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // A border put up by updateHoverState is the row's style sheet, not a
    // :hover rule: it goes with the cursor.
    if (m_hover && !m_selected)
        setStyleSheet(lmLooks().normal);
    m_hover = false;
    if (m_hasEffect && !m_selected)
        showEffectImage(m_effectImage);
}
