#pragma once

#include <QString>

class QEvent;
class QObject;
class QGridLayout;
class QToolButton;
class QWidget;

// What the toolbar's two button panels (mind-map types, media) share: the
// white frame with its shadow that holds the buttons, the buttons' elided
// words, and closing when the panel stops being the active window or the
// teacher presses Escape.
class LmButtonPanel
{
public:
    // Gives `panel` its style and a shadowed frame, and returns the grid
    // on the frame that takes the buttons.
    static QGridLayout *buildFrame(QWidget *panel, double scaleFactor);
    // `text` on `button`, elided at the right to the button's width - 2.
    static void setElidedText(QToolButton *button, const QString &text);
    // A button's words: dark grey, 12 pixels times the scale factor. (Written
    // as "font:12*<scale>px" the rule would not parse, and Qt would drop it
    // whole, colour and all.)
    static QString buttonStyleSheet(double scaleFactor);
    // The "ID" of the panel button behind a click, `panel` hidden; empty,
    // and the panel left as it is, when the sender is no tool button.
    static QString takeClick(QWidget *panel, QObject *sender);
    // Hides `panel` when `event` says it lost activation, or is Escape
    // pressed in it (as a click elsewhere does); true then.
    static bool hideOnDeactivation(QWidget *panel, QEvent *event);
};
