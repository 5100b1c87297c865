#include "demopopups.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

DemoPopups::DemoPopups(QObject *parent)
    : QObject(parent)
{
    // Presses and keys anywhere decide what a hide means; the pop-ups' own
    // show and hide events come through here too.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DemoPopups::closesInstead(const QString &key, QWidget *shown)
{
    if (shown && shown->isVisible()) {
        shown->close();
        m_lastHidden.clear();
        return true;
    }
    // This click's press is counted already, unless it went to the widget
    // without passing a window (a replayed press after a Qt pop-up closed).
    const qint64 pressedAt = m_pressesSinceHidden == 0 ? m_sinceHidden.elapsed() : m_firstPressAfterHiding;
    // Hidden by the window system (activation moved), the next press may be
    // the one that did it; hidden while a press outside it was handled, that
    // press was the one: a further press is a new request.
    const int pressesAllowed = m_hiddenByAPress ? 0 : 1;
    const bool closing = key == m_lastHidden && m_pressesSinceHidden <= pressesAllowed && pressedAt < closingClickWindow;
    // One hide closes with one click at most.
    m_lastHidden.clear();
    return closing;
}

void DemoPopups::open(const QString &key, QWidget *popup, const QJsonObject &record)
{
    if (!m_keys.contains(popup)) {
        m_keys.insert(popup, key);
        // A pop-up that deletes itself while shown never reports a hide.
        connect(popup, &QObject::destroyed, this, [this, key](QObject *gone) {
            if (m_visible.value(gone))
                hidden(key, QRect());
            m_keys.remove(gone);
            m_visible.remove(gone);
        });
    }
    place(popup, record);
    popup->show();
    popup->raise();
    // Qt pop-ups take the keyboard by themselves; asking the window system
    // to focus one that is still being mapped only earns an error.
    if (popup->windowType() != Qt::Popup)
        popup->activateWindow();
}

void DemoPopups::hidden(const QString &key, const QRect &frame)
{
    // Hidden by the keyboard (Escape) or by a click inside it (a choice):
    // the next click on its button is a new request. Hidden by the window
    // system (activation moved) or by a press outside it (a Qt pop-up): the
    // click that press belongs to may be on its button.
    if (m_handling.active && (m_handling.key || frame.contains(m_handling.globalPos))) {
        m_lastHidden.clear();
        return;
    }
    m_lastHidden = key;
    m_hiddenByAPress = m_handling.active;
    m_sinceHidden.start();
    m_pressesSinceHidden = 0;
    m_firstPressAfterHiding = -1;
}

void DemoPopups::noteInput(QEvent *event)
{
    // What the window system sent; copies forwarded inside the application
    // (into Qt Quick pages, to parent widgets) are the same input.
    if (!event->spontaneous())
        return;
    const bool key = event->type() == QEvent::KeyPress;
    m_handling.key = key;
    m_handling.globalPos = key ? QPoint() : static_cast<QMouseEvent *>(event)->globalPos();
    // It is being handled until the event loop turns.
    if (!m_handling.active) {
        m_handling.active = true;
        QTimer::singleShot(0, this, [this] { m_handling.active = false; });
    }

    const ulong timestamp = static_cast<QInputEvent *>(event)->timestamp();
    if (event->type() != QEvent::MouseButtonPress || timestamp == m_lastPressTimestamp)
        return;
    m_lastPressTimestamp = timestamp;
    if (!m_lastHidden.isEmpty() && ++m_pressesSinceHidden == 1)
        m_firstPressAfterHiding = m_sinceHidden.elapsed();
}

bool DemoPopups::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
        noteInput(event);
        break;
    case QEvent::Show:
        if (m_keys.contains(watched))
            m_visible.insert(watched, true);
        break;
    case QEvent::Hide:
        if (m_keys.contains(watched) && m_visible.value(watched)) {
            m_visible.insert(watched, false);
            hidden(m_keys.value(watched), static_cast<QWidget *>(watched)->frameGeometry());
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DemoPopups::place(QWidget *popup, const QJsonObject &record)
{
    const QRect button(record.value(QStringLiteral("x")).toInt(), record.value(QStringLiteral("y")).toInt(),
                       record.value(QStringLiteral("width")).toInt(), record.value(QStringLiteral("height")).toInt());
    QScreen *screen = QGuiApplication::screenAt(button.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize size = popup->size();

    const int aboveY = button.top() - size.height();
    const int belowY = button.bottom() + 1;
    const bool fitsAbove = aboveY >= area.top();
    const bool fitsBelow = belowY + size.height() - 1 <= area.bottom();
    bool above = record.value(QStringLiteral("position")).toString() == QLatin1String("top");
    if (above && !fitsAbove && fitsBelow)
        above = false;
    else if (!above && !fitsBelow && fitsAbove)
        above = true;

    // Where neither side has room, the screen's edge wins over the button.
    const int x = qBound(area.left(), button.right() - size.width() + 1, area.right() - size.width() + 1);
    const int y = qBound(area.top(), above ? aboveY : belowY, area.bottom() - size.height() + 1);
    popup->move(x, y);
}

QJsonObject DemoPopups::underToolbarButton(const QJsonObject &record, const QWidget *popup)
{
    QJsonObject placed = record;
    placed.insert(QStringLiteral("x"), record.value(QStringLiteral("btn_x")).toInt() - 1);
    placed.insert(QStringLiteral("width"), popup->width());
    placed.insert(QStringLiteral("position"), QStringLiteral("bottom"));
    return placed;
}
