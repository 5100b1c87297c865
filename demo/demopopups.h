#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

class QJsonObject;
class QWidget;

// The bottom bar's pop-ups (zoom, proportion, teaching-start menu) as the
// teacher expects them: placed against their button and wholly on its
// screen, and closed again by a second click on that button.
//
// A pop-up hides itself when it loses activation, which a click on its own
// button causes just before the click arrives; that click must not open it
// again. So the pop-ups report when they hide, and a click on the same
// pop-up's button within a moment of it is taken as the closing click.
class DemoPopups : public QObject
{
    Q_OBJECT
public:
    // How long after a pop-up hid a click on its button still counts as the
    // one that closed it.
    static constexpr int closingClickWindow = 300;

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
    void hidden(const QString &key);

    QHash<QObject *, QString> m_keys;
    QHash<QObject *, bool> m_visible;
    QString m_lastHidden;
    QElapsedTimer m_sinceHidden;
};
