#include "demopopups.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJsonObject>
#include <QScreen>
#include <QWidget>

DemoPopups::DemoPopups(QObject *parent)
    : QObject(parent)
{
}

bool DemoPopups::closesInstead(const QString &key, QWidget *shown)
{
    if (shown && shown->isVisible()) {
        shown->close();
        return true;
    }
    return key == m_lastHidden && m_sinceHidden.isValid() && m_sinceHidden.elapsed() < closingClickWindow;
}

void DemoPopups::open(const QString &key, QWidget *popup, const QJsonObject &record)
{
    if (!m_keys.contains(popup)) {
        m_keys.insert(popup, key);
        popup->installEventFilter(this);
        // A pop-up that deletes itself while shown never reports a hide.
        connect(popup, &QObject::destroyed, this, [this, key](QObject *gone) {
            if (m_visible.value(gone))
                hidden(key);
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

void DemoPopups::hidden(const QString &key)
{
    m_lastHidden = key;
    m_sinceHidden.start();
}

bool DemoPopups::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        m_visible.insert(watched, true);
    } else if (event->type() == QEvent::Hide && m_visible.value(watched)) {
        m_visible.insert(watched, false);
        hidden(m_keys.value(watched));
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
