/*
 * Builds and maintains one slide-navigator row: a number column with the slide number and the
 * transition-effect mark beside a fixed-size frame holding a canvas that shows the slide's scene.
 * Every size comes from the scale factor and the height multiplier addScale, so the constructor
 * and setAddScale must keep the same formulas. setIndex numbers the row and attaches the slide's
 * scene. refreshEffect and setHasEffect drive the effect mark, while selection and hover pick
 * among its three images. Style sheets come from a shared Looks and are applied at once, or
 * deferred to showEvent while the row is hidden.
 */
#include "thumbnailitem.h"

#include "ilmpresentation.h"
#include "ilmslide.h"
#include "lmthumbnailcanvas.h"
#include "lmwidgethelper.h"

#include <QBoxLayout>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QVariant>

// Built once on first call and shared by every row made with the default Looks. Rows keep only a
// reference to it, which its static storage outlives.
const ThumbnailItem::Looks &ThumbnailItem::looks()
{
    static const Looks rowLooks{
        QStringLiteral("m_index"),
        QStringLiteral("QLabel#m_index{\tcolor:#333333;}QFrame#m_frame{border: 2px solid #cccccc;}"
                       "QFrame#m_frame:hover{border: 2px solid #00b266;}"),
        QStringLiteral("QWidget#thumnailitem{ background-color:#e4e6eb;}QLabel#m_index,#m_effect{\tcolor:#00b266;   "
                       "background-color:#e4e6eb;}QFrame#m_frame{background-color:#00b266}"),
    };
    return rowLooks;
}

// Width is 164 scaled; height is 68 times both factors plus 20 for the 10-pixel top and bottom
// layout margins. With scale 1 and addScale 1.2 that is 81.6 + 20, truncated to 101.
QSize ThumbnailItem::rowSize(double scaleFactor, float addScale)
{
    const double f = addScale;
    return QSize(LmWidgetHelper::scaled(scaleFactor, 164), static_cast<int>(scaleFactor * 68 * f + 20));
}

// Any other effect name counts as a transition effect.
bool ThumbnailItem::slideHasNoEffect(ILmSlide *slide)
{
    return slide->getTransitionEffect() == QLatin1String("EFFECT_NO")
        || slide->getTransitionEffect() == QLatin1String("ID_SLIDE_EFFECT_NO");
}

ThumbnailItem::ThumbnailItem(QWidget *parent, double scaleFactor, float addScale, ILmPresentation *presentation)
    : ThumbnailItem(parent, scaleFactor, addScale, presentation, looks())
{
}

// m_looks is a reference, so the Looks passed in must outlive the row.
ThumbnailItem::ThumbnailItem(QWidget *parent, double scaleFactor, float addScale, ILmPresentation *presentation,
                             const Looks &rowLooks)
    : QWidget(parent)
    , m_looks(rowLooks)
    , m_presentation(presentation)
    , m_scaleFactor(scaleFactor)
    , m_addScale(addScale)
{
    const double s = scaleFactor;
    const double f = addScale;
    setObjectName(QStringLiteral("thumnailitem"));
    setFixedSize(rowSize(s, addScale));

    auto *rowLayout = new QHBoxLayout(this);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 10, 0, 10);

    auto *numberColumn = new QVBoxLayout();
    numberColumn->setObjectName(QStringLiteral("verticalLayout"));
    numberColumn->setSpacing(0);

    m_indexLabel = new QLabel(this);
    m_indexLabel->setObjectName(m_looks.indexName);
    m_indexLabel->setMinimumSize(LmWidgetHelper::scaled(s, 32), 0);
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    font.setPixelSize(LmWidgetHelper::scaled(s, 14));
    m_indexLabel->setFont(font);
    m_indexLabel->setAlignment(Qt::AlignCenter);
    // The number column is always the label's minimum width; fixing the
    // label's size keeps renumbering from invalidating every row's layout.
    m_indexLabel->setFixedSize(LmWidgetHelper::scaled(s, 32), QFontMetrics(font).height());
    numberColumn->addWidget(m_indexLabel);
    numberColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *effectRow = new QHBoxLayout();
    effectRow->setObjectName(QStringLiteral("horizontalLayout"));
    effectRow->setSpacing(0);
    effectRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_effect = new QLabel(this);
    m_effect->setObjectName(QStringLiteral("m_effect"));
    m_effect->setMinimumSize(LmWidgetHelper::scaled(s, 14), LmWidgetHelper::scaled(s, 14));
    effectRow->addWidget(m_effect);
    effectRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    effectRow->setStretch(1, 1);
    numberColumn->addLayout(effectRow);
    numberColumn->setStretch(1, 1);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("m_frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    // The frame is 6 pixels wider and taller than the canvas: 1 pixel of grid margin plus the
    // 2-pixel style-sheet border on each side.
    m_frame->setFixedSize(static_cast<int>(s * 114 + 6), static_cast<int>(s * 64 * f + 6));
    auto *grid = new QGridLayout(m_frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);

    m_icon = new LmThumbnailCanvas(m_frame);
    m_icon->setObjectName(QStringLiteral("micon"));
    m_icon->setFixedSize(LmWidgetHelper::scaled(s, 114), static_cast<int>(s * 64 * f));
    m_icon->setFrameShape(QFrame::NoFrame);
    m_icon->setContextMenuPolicy(Qt::CustomContextMenu);
    m_icon->setProperty("mode", QStringLiteral("prepare"));
    grid->addWidget(m_icon, 0, 0);

    rowLayout->addLayout(numberColumn);
    rowLayout->addWidget(m_frame);
    rowLayout->addItem(new QSpacerItem(9, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    rowLayout->setStretch(0, 1);
    rowLayout->setStretch(1, 1);
    rowLayout->setStretch(2, 1);

    setStyleSheet(m_looks.normal);
    // Links the canvas, named "micon", to on_micon_customContextMenuRequested by name; renaming
    // either object or slot silently breaks the context menu.
    QMetaObject::connectSlotsByName(this);
}

ThumbnailItem::~ThumbnailItem() = default;

// The shown number is one-based. With no slide at that row, only the number changes.
void ThumbnailItem::setIndex(int row)
{
    m_index = row;
    setNumberText(QString::number(row + 1));

    ILmSlide *slide = m_presentation->getSlide(m_index);
    if (!slide)
        return;
    // A row that is only renumbered keeps its scene, so it is not reattached and its draw range is
    // not reset.
    if (qobject_cast<QGraphicsScene *>(slide->getObject()) == m_icon->scene())
        return;
    attachSlide(slide, row);
}

void ThumbnailItem::setNumberText(const QString &text)
{
    // The number column is as wide as two digits; longer numbers get a
    // smaller font instead of filling or overflowing it. Worked out once per
    // number of digits.
    if (text.size() != m_numberDigits) {
        m_numberDigits = text.size();
        QFont font = m_indexLabel->font();
        int pixelSize = LmWidgetHelper::scaled(m_scaleFactor, 14);
        // Six scaled pixels are kept as padding. At scale 1 the label is 32 wide, leaving 26, and
        // the font drops one pixel at a time (never below 6) until the text fits. The size is
        // keyed only on the digit count, so "100" and "999" share the size worked out for
        // whichever came first.
        const int room = m_indexLabel->width() - LmWidgetHelper::scaled(m_scaleFactor, 6);
        font.setPixelSize(pixelSize);
        while (pixelSize > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPixelSize(--pixelSize);
        m_indexLabel->setFont(font);
    }
    m_indexLabel->setText(text);
}

// The draw range is set before the scene is attached, and the row number is stored on the canvas
// as its "disp" property.
void ThumbnailItem::attachSlide(ILmSlide *slide, int row)
{
    setDrawRangeFor(m_addScale);
    m_icon->setProperty("disp", row);
    m_icon->attachScene(qobject_cast<QGraphicsScene *>(slide->getObject()));
}

void ThumbnailItem::setEffectImages(const QString &normal, const QString &hover, const QString &selected)
{
    m_effectImage = normal;
    m_effectHoverImage = hover;
    m_effectSelectImage = selected;
}

int ThumbnailItem::index() const
{
    return m_index;
}

// Only an addScale of exactly 1.0 keeps the page rect as given. Any other value gives a rect at
// the origin that is one unit larger each way.
void ThumbnailItem::setDrawRangeFor(float addScale)
{
    QRectF range = m_presentation->getPageRect();
    if (addScale != 1.0f)
        range = QRectF(0, 0, range.width() + 1, range.height() + 1);
    m_icon->setDrawRange(range);
}

// Returns early when nothing changes, so repeated refreshEffect passes do not reload the pixmap.
void ThumbnailItem::setHasEffect(bool hasEffect)
{
    if (hasEffect == m_hasEffect)
        return;
    m_hasEffect = hasEffect;
    if (hasEffect)
        showEffectImage(m_selected ? m_effectSelectImage : m_effectImage);
    else
        m_effect->setPixmap(QPixmap());
}

bool ThumbnailItem::hasEffect() const
{
    return m_hasEffect;
}

// The effect image follows the selection at once, even when the style change is deferred.
void ThumbnailItem::setSelected(bool selected)
{
    m_selected = selected;
    if (m_hasEffect)
        showEffectImage(selected ? m_effectSelectImage : m_effectImage);
    // A row out of view in a shown list takes its look when it comes into
    // view: a style pass per row made selecting a thousand pasted rows cost
    // more than creating them.
    if (isHidden() && parentWidget() && parentWidget()->isVisible()) {
        m_lookPending = true;
        return;
    }
    applySelectionLook();
}

// Clears the pending flag first, so showEvent does not apply the look twice.
void ThumbnailItem::applySelectionLook()
{
    m_lookPending = false;
    setStyleSheet(QString());
    setStyleSheet(m_selected ? m_looks.selected : m_looks.normal);
    update();
}

// A deferred look is applied before the base class handles the show.
void ThumbnailItem::showEvent(QShowEvent *event)
{
    if (m_lookPending)
        applySelectionLook();
    QWidget::showEvent(event);
}

bool ThumbnailItem::isSelected() const
{
    return m_selected;
}

// A row whose index has no slide keeps its current mark.
void ThumbnailItem::refreshEffect()
{
    if (ILmSlide *slide = m_presentation->getSlide(m_index))
        setHasEffect(!slideHasNoEffect(slide));
}

// Uses the same frame and canvas formulas as the constructor, then resets the draw range for the
// new multiplier.
void ThumbnailItem::setAddScale(float addScale)
{
    const double s = m_scaleFactor;
    const double f = addScale;
    m_frame->setFixedSize(static_cast<int>(s * 114 + 6), static_cast<int>(s * 64 * f + 6));
    m_icon->setFixedSize(LmWidgetHelper::scaled(s, 114), static_cast<int>(s * 64 * f));
    setDrawRangeFor(addScale);
}

LmThumbnailCanvas *ThumbnailItem::canvas() const
{
    return m_icon;
}

QLabel *ThumbnailItem::indexLabel() const
{
    return m_indexLabel;
}

QLabel *ThumbnailItem::effectLabel() const
{
    return m_effect;
}

// The canvas's own position is ignored. The signal is re-emitted with the cursor mapped into this
// row, so listeners get coordinates relative to the row.
void ThumbnailItem::on_micon_customContextMenuRequested(QPoint pos)
{
    Q_UNUSED(pos)
    Q_EMIT customContextMenuRequested(mapFromGlobal(QCursor::pos()));
}

// The hover image replaces the normal one only when a mark is shown and the row is not selected; a
// selected row keeps its selected image.
void ThumbnailItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    if (m_hasEffect && !m_selected)
        showEffectImage(m_effectHoverImage);
}

void ThumbnailItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hasEffect && !m_selected)
        showEffectImage(m_effectImage);
}

void ThumbnailItem::paintEvent(QPaintEvent *event)
{
    LmWidgetHelper::paintStyledBackground(this);
    QWidget::paintEvent(event);
}

// A path that yields no pixmap clears the label. Otherwise the image is scaled to 14 scaled pixels
// high.
void ThumbnailItem::showEffectImage(const QString &path)
{
    const QPixmap image(path);
    m_effect->setPixmap(image.isNull()
                            ? image
                            : image.scaledToHeight(LmWidgetHelper::scaled(m_scaleFactor, 14), Qt::SmoothTransformation));
}
