/*
 * Adds keyboard control to a pop-up built from buttons by filtering events on the pop-up and on
 * each entry. A Show of the pop-up moves the focus. Key presses on any watched object become focus
 * moves, a click, or hiding the pop-up. Entries are held through QPointer and filtered by
 * choosable() at each use, so a deleted, disabled or hidden button is skipped without having to be
 * registered again.
 */
#include "lmpopupkeynavigation.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

LmPopupKeyNavigation::LmPopupKeyNavigation(QWidget *popup, const QList<QAbstractButton *> &entries)
    : QObject(popup)
    , m_popup(popup)
{
    popup->installEventFilter(this);
    for (QAbstractButton *entry : entries) {
        m_entries.append(entry);
        // Keys go to the entry that has the focus, not to the pop-up, so each entry has to be
        // watched as well.
        entry->installEventFilter(this);
    }
}

LmPopupKeyNavigation::~LmPopupKeyNavigation() = default;

QList<QAbstractButton *> LmPopupKeyNavigation::choosable() const
{
    QList<QAbstractButton *> entries;
    for (const QPointer<QAbstractButton> &entry : m_entries) {
        if (entry && entry->isEnabled() && !entry->isHidden())
            entries.append(entry);
    }
    return entries;
}

QAbstractButton *LmPopupKeyNavigation::neighbour(int step) const
{
    const QList<QAbstractButton *> entries = choosable();
    if (entries.isEmpty())
        return nullptr;
    const int at = entries.indexOf(qobject_cast<QAbstractButton *>(m_popup->focusWidget()));
    // From nowhere, down reaches the first entry and up the last.
    if (at < 0)
        return step > 0 ? entries.first() : entries.last();
    const int count = entries.size();
    // The % operator in C++ keeps the sign of a negative operand, hence the added count: at 0 with
    // step -1 and 3 entries, (-1 % 3 + 3) % 3 = 2, the last entry.
    return entries.at(((at + step) % count + count) % count);
}

void LmPopupKeyNavigation::focusOnShow()
{
    const QList<QAbstractButton *> entries = choosable();
    if (entries.isEmpty())
        return;
    QAbstractButton *focus = entries.first();
    for (QAbstractButton *entry : entries) {
        if (entry->isChecked()) {
            focus = entry;
            break;
        }
    }
    focus->setFocus(Qt::PopupFocusReason);
}

bool LmPopupKeyNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup && event->type() == QEvent::Show) {
        focusOnShow();
        // Returning false lets the Show event still reach the pop-up itself.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier other than the keypad one lets the key pass on untouched, while keypad arrows
    // and Enter are still handled.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    QAbstractButton *target = nullptr;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        target = neighbour(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        target = neighbour(1);
        break;
    case Qt::Key_Escape:
        m_popup->hide();
        return true;
    case Qt::Key_Home:
        // value() returns null on an empty list, so Home and End then change nothing.
        target = choosable().value(0);
        break;
    case Qt::Key_End:
        target = choosable().value(choosable().size() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        auto *focused = qobject_cast<QAbstractButton *>(m_popup->focusWidget());
        // Only a focused, choosable entry is clicked; otherwise the key goes on to the widget.
        if (!focused || !choosable().contains(focused))
            return false;
        focused->click();
        return true;
    }
    default:
        return false;
    }
    // An arrow key is consumed even when no entry can take the focus.
    if (target)
        target->setFocus(Qt::TabFocusReason);
    return true;
}
