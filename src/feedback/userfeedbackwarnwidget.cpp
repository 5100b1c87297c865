/*
 * A self-closing notice window. The constructor starts a timer of lifetime milliseconds at once,
 * so the count runs from creation, not from showing. showMessage then builds and styles the
 * window, and handletimer closes it on timeout. showMessage sets WA_DeleteOnClose, so that close
 * also deletes the widget, but only when showMessage ran before the timer fired.
 */
#include "userfeedbackwarnwidget.h"

#include "lmwidgethelper.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

userfeedbackWarnWidget::userfeedbackWarnWidget(double scaleFactor, QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
    , m_scaleFactor(scaleFactor)
{
    connect(m_timer, &QTimer::timeout, this, &userfeedbackWarnWidget::handletimer);
    m_timer->setInterval(lifetime);
    m_timer->start();
}

userfeedbackWarnWidget::~userfeedbackWarnWidget() = default;

void userfeedbackWarnWidget::showMessage(QString)
{
    const double s = m_scaleFactor;
    auto px = [s](double v) { return LmWidgetHelper::scaled(s, v); };
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The window is 10 design pixels larger than the card each way, leaving room for the card's
    // blur-10 shadow on the translucent background: at scale 1 it is 5 + 400 + 5 = 410 wide.
    setFixedSize(px(410), px(100));

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("noticeCard"));
    card->setGeometry(5, 5, px(400), px(90));
    card->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border-radius:5px}"));
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(10);
    card->setGraphicsEffect(shadow);

    auto *label = new QLabel(tr("ID_SYSTEM_HELP_FEEDBACK_SUCCESS"), this);
    label->setObjectName(QStringLiteral("noticeLabel"));
    // Fractional sizes stay in the style sheet: at scale 1.25 the font is 22.5px.
    label->setStyleSheet(QStringLiteral("background-color:#ffffff;font-size:") + QString::number(18 * s, 'g', 6)
                         + QStringLiteral("px;color:#666666;border-radius:5px"));
    label->setFixedSize(px(400), px(90));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The label, as large as the card and white like it, sits above it and carries the words.
    label->raise();

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(label, 0, Qt::AlignCenter);
    m_layout->addStretch();
}

void userfeedbackWarnWidget::handletimer()
{
    m_timer->stop();
    close();
}
