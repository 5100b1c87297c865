/*
 * Shows the given text as a frameless, tooltip-style grey toast centred on the primary screen,
 * with sizes and style values scaled by the factor. A timer started at construction closes it
 * after lifetime milliseconds.
 */
#include "lmmessagebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

LmMessageBox::LmMessageBox(double scaleFactor, QString text, QWidget *parent)
    : QWidget(parent)
    , m_scaleFactor(scaleFactor)
    , m_text(std::move(text))
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const double s = m_scaleFactor;
    // The size is truncated to whole pixels: scale 1.25 gives 312 × 40.
    setFixedSize(int(250 * s), int(32 * s));
    // With no primary screen the toast keeps its default position.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_label = new QLabel(m_text, this);
    m_label->setObjectName(QStringLiteral("myMid"));
    // The text is a message of ours, never markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QFont font = m_label->font();
    font.setFamily(QApplication::font().family());
    m_label->setFont(font);
    // The values are not rounded: at scale 1.5 the padding is "37.5px". The same %1 sets both the
    // left and the right padding.
    m_label->setStyleSheet(QStringLiteral("QLabel#myMid{padding-left:%1px;padding-right:%1px;"
                                          "background-color:rgba(150,150,150,204);"
                                          "color:rgba(255,255,255,204);border:1px solid #d9d9d9;"
                                          "border-radius:%2px;font-size:%3px;text-align:center;}")
                               .arg(25 * s)
                               .arg(14 * s)
                               .arg(15 * s));
    m_layout->addWidget(m_label);

    // The countdown starts at construction, not when the toast is shown. The timer repeats, so
    // sltTimeOut stops it to make close() run only once.
    m_timer = new QTimer(this);
    m_timer->setInterval(lifetime);
    connect(m_timer, &QTimer::timeout, this, &LmMessageBox::sltTimeOut);
    m_timer->start();
}

LmMessageBox::~LmMessageBox() = default;

void LmMessageBox::sltTimeOut()
{
    m_timer->stop();
    close();
}
