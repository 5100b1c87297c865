/*
 * Hosts one Qt Quick page in a pop-up window. buildView makes the page with this window as its
 * context object, and buildShadowFrame can wrap the page in a shadowed frame that placeFrame
 * refits whenever the window is resized. hideWhenLeft makes the window filter its own events and
 * the page's, so deactivation or Escape leads to windowDestroy, which only hides the window.
 */
#include "lmqmlpopup.h"

#include "lmwidgethelper.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QQuickWidget>
#include <QVBoxLayout>

LmQmlPopup::LmQmlPopup(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

LmQmlPopup::~LmQmlPopup()
{
    // The page must go while its context object, this window, still exists.
    delete m_view;
}

QQuickWidget *LmQmlPopup::quickWidget() const { return m_view; }
QFrame *LmQmlPopup::frame() const { return m_frame; }

void LmQmlPopup::moveView(int x, int y)
{
    // The move is relative to the current position, so the page passes drag offsets rather than a
    // target point.
    move(pos() + QPoint(x, y));
}

void LmQmlPopup::windowDestroy()
{
    hide();
}

QQuickWidget *LmQmlPopup::buildView(const QString &contextName, const QUrl &source)
{
    if (!m_view)
        m_view = LmWidgetHelper::createQmlPage(this, contextName, this, source);
    return m_view;
}

QFrame *LmQmlPopup::buildShadowFrame(double scale, const QMargins &margins)
{
    // The scale is stored before any layout work, because placeFrame reads it here and again on
    // each resize.
    m_frameScale = scale;
    if (!m_frame) {
        m_frame = new QFrame(this);
        m_frame->setObjectName(QStringLiteral("moreMainFrameUI"));
        m_frame->setStyleSheet(QStringLiteral(
            "QWidget#moreMainFrameUI{border:4px;border-radius:4px; background-color : rgb(255, 255, 255);}"));
        // The translucent window leaves the margin around the frame clear, so the shadow shows
        // there.
        setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(m_frame);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(210, 210, 210, 255));
        m_frame->setGraphicsEffect(shadow);
        auto *layout = new QVBoxLayout(m_frame);
        layout->setSpacing(0);
        if (m_view)
            layout->addWidget(m_view);
    }
    // The blur follows the latest scale on every call: a scale of 2 gives a radius of 20.
    if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(m_frame->graphicsEffect()))
        shadow->setBlurRadius(scale * 10);
    m_frame->layout()->setContentsMargins(margins);
    // A page built after the frame is added to the frame at this point; the indexOf check keeps it
    // from being added twice.
    if (m_view && m_frame->layout()->indexOf(m_view) < 0)
        m_frame->layout()->addWidget(m_view);
    placeFrame();
    return m_frame;
}

void LmQmlPopup::placeFrame()
{
    if (!m_frame)
        return;
    // The frame leaves room around it for its shadow and follows the window
    // when the host gives it another size after set-up.
    const double scale = m_frameScale;
    // A 400 × 300 window at scale 1.5 puts the frame at (7, 12) with a size of 385 × 285.
    m_frame->setGeometry(int(scale * 5), int(scale * 8), int(width() - scale * 10), int(height() - scale * 10));
}

void LmQmlPopup::hideWhenLeft()
{
    // The filters are installed only once, however often this is called.
    if (m_hideWhenLeft)
        return;
    m_hideWhenLeft = true;
    installEventFilter(this);
    if (m_view)
        m_view->installEventFilter(this);
}

bool LmQmlPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (m_hideWhenLeft) {
        if (LmWidgetHelper::isDeactivationOf(this, watched, event)) {
            windowDestroy();
            // Returning false lets the deactivation still reach the window.
            return false;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && (watched == this || watched == m_view)) {
            windowDestroy();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LmQmlPopup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFrame();
}
