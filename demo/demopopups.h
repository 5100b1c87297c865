#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>

class QJsonObject;
class QWidget;

// The bottom bar's pop-ups (zoom, proportion, teaching-start menu) as the
// teacher expects them: placed against their button and wholly on its
// screen, and closed again by a second click on that button.
//
// A pop-up hides itself when it loses activation, which a press on its own
// button causes before that press reaches the button; the click must not
// open it again. So the pop-ups report when they hide, and the click whose
// press is the first one after the hide, on the same pop-up's button, is
// taken as the closing click. Counting presses rather than milliseconds
// keeps this right on a machine busy repainting between the hide and the
// press. A Qt pop-up (the teaching-start menu) closes while the press
// outside it is handled: only the click of that very press (Qt hands it on
// to the button) closes. A hide by the keyboard (Escape) or by a choice
// made in the pop-up arms nothing.
class DemoPopups : public QObject
{
    Q_OBJECT
public:
    // A press later than this after the hide is a new request, whatever
    // came before it (the teacher went to another program and back).
    static constexpr int closingClickWindow = 2000;

    explicit DemoPopups(QObject *parent = nullptr);

    // True when a click on the button of pop-up `key` is to close it rather
    // than open it: `shown` (may be null) is closed here when it is open.
    bool closesInstead(const QString &key, QWidget *shown);
    // Places `popup` against the button in `record`, then shows and activates it.
    void open(const QString &key, QWidget *popup, const QJsonObject &record);

    // Where `popup` goes for the button described by a position record
    // ("x", "y", "width", "height" on screen; "position" "top": preferably
    // above it): right-aligned with the button, on the side where it fits,
    // and inside the available area of the button's screen.
    static void place(QWidget *popup, const QJsonObject &record);
    // A function-toolbar button's record turned into one that places
    // `popup` under the button, its left edge on the button's ("btn_x" is
    // the button's right edge plus one).
    static QJsonObject underToolbarButton(const QJsonObject &record, const QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hidden(const QString &key, const QRect &frame);
    void noteInput(QEvent *event);

    QHash<QObject *, QString> m_keys;
    QHash<QObject *, bool> m_visible;

    QString m_lastHidden;
    bool m_hiddenByAPress = false;
    QElapsedTimer m_sinceHidden;
    // Presses seen since the last hide; one press reaches the application
    // filter once per receiver, told apart by its timestamp.
    int m_pressesSinceHidden = 0;
    qint64 m_firstPressAfterHiding = -1;
    ulong m_lastPressTimestamp = 0;
    // The input event being handled, if any: what a hide meanwhile came from.
    struct {
        bool active = false;
        bool key = false;
        QPoint globalPos;
    } m_handling;
};
