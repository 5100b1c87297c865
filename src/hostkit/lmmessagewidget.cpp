/*
 * Builds a framed confirmation dialog that LmBaseDialog shows as its center widget: a title row
 * with a close button, a holder for one caller-supplied content widget, and a right-aligned
 * Cancel/OK row. OK emits sigOK() before accept(), while Cancel and the close button both reject.
 * Every size and margin is scaled by the factor given at construction. The close button's
 * accessible name is set here and set again on each language change.
 */
#include "lmmessagewidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

LmMessageWidget::LmMessageWidget(QWidget *parent, double scaleFactor, int buttonCount, bool modeless)
    : LmBaseDialog(parent, !modeless)
    , m_frame(new QWidget(this))
    , m_title(new QLabel(m_frame))
    , m_close(new QToolButton(m_frame))
    , m_contentHolder(new QWidget(m_frame))
    , m_ok(new QPushButton(m_frame))
    , m_cancel(new QPushButton(m_frame))
{
    // Every pixel size below is multiplied by s and truncated: with s = 1.5 the 28-pixel close
    // button becomes 42 by 42 and the 14-pixel title font becomes 21.
    const double s = scaleFactor;
    m_frame->setObjectName(QStringLiteral("LmMessageWidgetFrame"));
    // The selector matches only the frame by its object name, so the white background and border
    // do not cascade into the child widgets.
    m_frame->setStyleSheet(QStringLiteral("QWidget#LmMessageWidgetFrame{background:#ffffff;border:1px solid #cccccc;}"));
    m_title->setStyleSheet(QStringLiteral("font-size:%1px;color:#333333;").arg(static_cast<int>(14 * s)));
    m_close->setAutoRaise(true);
    m_close->setText(QStringLiteral("×"));
    m_close->setFixedSize(static_cast<int>(28 * s), static_cast<int>(28 * s));
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    // Runs only after m_close exists, because retranslateUi writes to it.
    retranslateUi();
    m_ok->setDefault(true);
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setFixedHeight(static_cast<int>(30 * s));
        button->setMinimumWidth(static_cast<int>(80 * s));
    }
    // Cancel shows only for a count above one; 1, 0 or a negative count leave OK alone.
    m_cancel->setVisible(buttonCount > 1);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        Q_EMIT sigOK();
        // sigOK() goes out before accept(), so connected slots run while the dialog is still open
        // and before exec() returns.
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(static_cast<int>(16 * s), static_cast<int>(8 * s), static_cast<int>(8 * s), 0);
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_close);
    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(static_cast<int>(16 * s), static_cast<int>(10 * s), static_cast<int>(16 * s),
                                static_cast<int>(16 * s));
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    // The frame's column has the title row on top, the content holder taking all spare height
    // (stretch 1), and the buttons at the bottom.
    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(titleRow);
    // The holder gets its layout here so that setContentWidget can always reach it through
    // layout().
    auto *holderLayout = new QVBoxLayout(m_contentHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_contentHolder, 1);
    column->addLayout(buttons);
    setCenterWidget(m_frame);
}

LmMessageWidget::~LmMessageWidget() = default;

// Keeps at most one content widget. The previous one is only taken out of the holder's layout and
// is not deleted. Passing null just empties the holder.
void LmMessageWidget::setContentWidget(QWidget *widget)
{
    if (m_content)
        m_contentHolder->layout()->removeWidget(m_content);
    m_content = widget;
    if (widget)
        m_contentHolder->layout()->addWidget(widget);
}

void LmMessageWidget::setTitleText(const QString &text) { m_title->setText(text); }
void LmMessageWidget::setOkBtnText(const QString &text) { m_ok->setText(text); }
void LmMessageWidget::setCancelText(const QString &text) { m_cancel->setText(text); }
QPushButton *LmMessageWidget::getOKBtn() const { return m_ok; }
QPushButton *LmMessageWidget::getCancelBtn() const { return m_cancel; }

void LmMessageWidget::setCloseBtnPixName(const QString &name)
{
    // The host's image when it has one; the "×" otherwise.
    const QIcon icon(name);
    // An icon with no available sizes means nothing could be loaded under that name, so the "×"
    // text stays.
    if (!icon.availableSizes().isEmpty()) {
        m_close->setIcon(icon);
        m_close->setText(QString());
    }
}

void LmMessageWidget::retranslateUi()
{
    // The close button shows a picture or a "×": neither says what it does.
    // Its key is the one its picture is named after.
    m_close->setAccessibleName(QObject::tr("ID_CLOSED_TITLEBAR"));
}

void LmMessageWidget::changeEvent(QEvent *event)
{
    // The base class handles every event first; only a language change refreshes the accessible
    // name.
    LmBaseDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
