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
        m->start();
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
    m_loading->setMovie(loadingMovie());
    static_cast<QGridLayout *>(m_frame->layout())->addWidget(m_loading, 0, 1);
    m_icon->hide();
}

LmThumbnailItem::~LmThumbnailItem() = default;

void LmThumbnailItem::setIndex(int row)
{
    ThumbnailItem::setIndex(row);
    ILmSlide *slide = m_presentation->getSlide(row);
    if (slide && slide->isLoaded())
        setLoaded(slide);
}

void LmThumbnailItem::setLoaded(ILmSlide *slide)
{
    // Renumbering calls this for every loaded row; the picture only has to
    // replace the animation once.
    if (!m_loaded) {
        m_loaded = true;
        m_loading->hide();
        m_loading->setMovie(nullptr);
        m_icon->show();
    }
    refreshEffect(slide);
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
    m_indexLabel->setText(QString::number(row + 1));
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
    // The offset stands for the panel's add-page bar, its line and the
    // window's title bar above the list.
    const double s = m_scaleFactor;
    const int y = static_cast<int>(cursor.y() - s * 36 - s * 28 - s * 40);
    const QPoint p = pos();
    const bool under = p.x() < cursor.x() && cursor.x() < p.x() + width() && p.y() < y && y < p.y() + height();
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
    m_hover = false;
    if (m_hasEffect && !m_selected)
        showEffectImage(m_effectImage);
}
