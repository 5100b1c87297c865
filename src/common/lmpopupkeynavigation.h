#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// Makes a pop-up built as a column of buttons usable from the keyboard: the
// arrow keys move between its enabled entries (round from one end to the
// other), Home and End go to the first and the last, Enter and Space choose
// the entry that has the focus. When the pop-up shows, the entry in force
// (the checked one) takes the focus, or else the first; Escape hides the
// pop-up, as a click elsewhere does. A child of the pop-up; it watches the
// pop-up and its entries.
class LmPopupKeyNavigation : public QObject
{
    Q_OBJECT
public:
    // `entries` top to bottom, as they stand on screen.
    LmPopupKeyNavigation(QWidget *popup, const QList<QAbstractButton *> &entries);
    ~LmPopupKeyNavigation() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The entries a user can choose, top to bottom.
    QList<QAbstractButton *> choosable() const;
    // The choosable entry `step` places from the one with the focus.
    QAbstractButton *neighbour(int step) const;
    void focusOnShow();

    QWidget *m_popup;
    QList<QPointer<QAbstractButton>> m_entries;
};
