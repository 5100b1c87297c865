/*
 * Tests where the demo's bottom-bar pop-ups appear and when they open and close: the zoom menu,
 * the proportion picker and the play menu. The place test calls DemoPopups::place on its own with
 * a button record on the primary screen. The other tests open each pop-up from its button in a
 * fresh DemoWindowFixture. popupOf maps a button id to its pop-up. clickWhileOpen reproduces a
 * click that arrives while a pop-up is open, both for Qt pop-ups and for windows that close when
 * they lose activation.
 */
#include "demopopups.h"
#include "demowindowfixture.h"
#include "lmbottompagescalewidget.h"
#include "lmbottomplaywidget.h"
#include "lmbottomscalewidget.h"
#include "qmlwarningguard.h"

#include <QJsonObject>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Builds the JSON record that DemoPopups::place reads: the button's screen rect, plus "top" or
// "bottom" for the side the pop-up prefers.
QJsonObject buttonRecord(const QRect &button, const QString &position)
{
    return {{QStringLiteral("x"), button.x()},
            {QStringLiteral("y"), button.y()},
            {QStringLiteral("width"), button.width()},
            {QStringLiteral("height"), button.height()},
            {QStringLiteral("position"), position}};
}

// The pop-up a bottom-bar button opens, once it is open.
QWidget *popupOf(DemoWindow *window, const QString &id)
{
    // ID_MODE_TEACHING_SELECT_PAGE, like any id other than these two, maps to the play menu.
    if (id == QLatin1String("ID_SLIDE_PAGE_SCALE"))
        return window->zoomMenu();
    if (id == QLatin1String("ID_SETTING_SCALE"))
        return window->proportionPicker();
    return window->playMenu();
}

bool isOpen(DemoWindow *window, const QString &id)
{
    QWidget *popup = popupOf(window, id);
    // A pop-up that doesn't exist counts as closed.
    return popup && popup->isVisible();
}

void addPopupColumn()
{
    QTest::addColumn<QString>("id");
}

// A row per pop-up, named with `suffix`, with `value` in the next column.
template<class Value>
void addPopupRows(const QString &suffix, const Value &value)
{
    // Row names join the pop-up's name and the suffix, such as "zoom, still open". The value goes
    // in the column after id.
    QTest::newRow(qPrintable(QStringLiteral("zoom") + suffix)) << QStringLiteral("ID_SLIDE_PAGE_SCALE") << value;
    QTest::newRow(qPrintable(QStringLiteral("proportion") + suffix)) << QStringLiteral("ID_SETTING_SCALE") << value;
    QTest::newRow(qPrintable(QStringLiteral("teaching start") + suffix))
        << QStringLiteral("ID_MODE_TEACHING_SELECT_PAGE") << value;
}

} // namespace

class tst_DemoPopups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void place_data();
    void place();
    void popupsFitOnTheScreen_data();
    void popupsFitOnTheScreen();
    void secondClickCloses_data();
    void secondClickCloses();
    void nextClickOpens_data();
    void nextClickOpens();

private:
    // The teacher clicks `target` while the pop-up is open, delivered as the
    // window system and Qt deliver it: a pop-up that closes on losing the
    // activation has closed before the click arrives (on a busy machine a
    // while before); a Qt pop-up holds the pointer, takes the press, closes,
    // and hands the same press on to the widget under the pointer.
    static bool clickWhileOpen(DemoWindow *window, const QString &id, QWidget *target, QPoint at);
};

bool tst_DemoPopups::clickWhileOpen(DemoWindow *window, const QString &id, QWidget *target, QPoint at)
{
    QWidget *popup = popupOf(window, id);
    // A Qt::Popup grabs the pointer, so the press goes to the pop-up at the target's global point.
    if (popup->windowType() == Qt::Popup) {
        const QPoint global = target->mapToGlobal(at);
        QTest::mousePress(popup, Qt::LeftButton, {}, popup->mapFromGlobal(global));
        // The pop-up must close on that press. If it stays open, nothing is handed on and the
        // caller gets false.
        if (isOpen(window, id))
            return false;
        // The handed-on press keeps the target-local and global points and the last test
        // timestamp. It is marked spontaneous, so the target treats it like window-system input.
        QMouseEvent handedOn(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        handedOn.setTimestamp(ulong(QTest::lastMouseTimestamp));
        QSpontaneKeyEvent::setSpontaneous(&handedOn);
        QApplication::sendEvent(target, &handedOn);
        // The release completes the click on the target.
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        return true;
    }
    // For other windows: wait until the pop-up holds activation, then give activation back to the
    // main window, which must close it.
    if (!QTest::qWaitFor([&] { return popup->isActiveWindow(); }))
        return false;
    window->activateWindow();
    if (!QTest::qWaitFor([&] { return !isOpen(window, id); }))
        return false;
    // The click comes half of closingClickWindow after the close. secondClickCloses expects such a
    // click on the button to leave the pop-up closed.
    QTest::qWait(DemoPopups::closingClickWindow / 2);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return true;
}

void tst_DemoPopups::place_data()
{
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("side");

    // Rows are built from the primary screen's available area, so they hold on any screen size.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint middle = area.center();
    QTest::newRow("room above") << QRect(middle, QSize(60, 30)) << "top" << "above";
    QTest::newRow("room below") << QRect(middle, QSize(60, 30)) << "bottom" << "below";
    // A button 10 below the top leaves no room for a 400-high pop-up above it, so the pop-up goes
    // below. A button 40 above the bottom flips it above in the same way.
    QTest::newRow("no room above") << QRect(QPoint(middle.x(), area.top() + 10), QSize(60, 30)) << "top" << "below";
    QTest::newRow("no room below") << QRect(QPoint(middle.x(), area.bottom() - 40), QSize(60, 30)) << "bottom"
                                   << "above";
    QTest::newRow("at the left edge") << QRect(QPoint(area.left(), middle.y()), QSize(30, 30)) << "top" << "above";
    // A button 10 from the right edge forces the pop-up back inside the screen, so right alignment
    // isn't checked for that row.
    QTest::newRow("beyond the right edge") << QRect(QPoint(area.right() - 10, middle.y()), QSize(60, 30)) << "top"
                                           << "above";
}

void tst_DemoPopups::place()
{
    QFETCH(QRect, button);
    QFETCH(QString, position);
    QFETCH(QString, side);
    // A frameless tool window fixed at 200 by 400 gives place a known size to fit.
    QWidget popup(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    popup.setFixedSize(200, 400);

    DemoPopups::place(&popup, buttonRecord(button, position));

    const QRect placed = popup.geometry();
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(placed));
    // QRect::bottom() is top plus height minus 1, so bottom()+1 equal to top means flush, with no
    // gap and no overlap.
    if (side == QLatin1String("above"))
        QCOMPARE(placed.bottom() + 1, button.top());
    else
        QCOMPARE(placed.top(), button.bottom() + 1);
    // Right-aligned with the button, unless the screen's edge is in the way.
    if (placed.left() > QGuiApplication::primaryScreen()->availableGeometry().left()
        && placed.right() < QGuiApplication::primaryScreen()->availableGeometry().right())
        QCOMPARE(placed.right(), button.right());
}

void tst_DemoPopups::popupsFitOnTheScreen_data()
{
    addPopupColumn();
    QTest::addColumn<QString>("corner");
    // A short window at the top leaves no room above the bar's buttons.
    for (const QString corner : {QStringLiteral("bottom right"), QStringLiteral("top left")})
        addPopupRows(QStringLiteral(", window at the %1").arg(corner), corner);
}

void tst_DemoPopups::popupsFitOnTheScreen()
{
    QFETCH(QString, id);
    QFETCH(QString, corner);
    DemoWindowFixture f(12, DemoNavigatorKind::OnDemand, 2.0);
    QVERIFY(f.show());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const bool top = corner == QLatin1String("top left");
    // At the top left the window is only 360 high. Otherwise it takes half the screen in each
    // direction, in the bottom-right corner.
    const QSize size(area.width() / 2, top ? 360 : area.height() / 2);
    f.window->resize(size);
    f.window->move(top ? area.topLeft() : area.bottomRight() - QPoint(size.width(), size.height()));
    // Waits for the move to take effect before anything is measured.
    QTRY_VERIFY(area.contains(f.window->frameGeometry().topLeft()));
    QToolButton *button = f.window->bottomBar()->button(id);

    QTest::mouseClick(button, Qt::LeftButton);

    QTRY_VERIFY(isOpen(f.window.get(), id));
    const QRect popup = popupOf(f.window.get(), id)->frameGeometry();
    QVERIFY(area.contains(popup));
    // Beside its button, not over it.
    QVERIFY(!popup.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
}

void tst_DemoPopups::secondClickCloses_data()
{
    addPopupColumn();
    QTest::addColumn<bool>("closedByThePress");
    // The click finds the pop-up open (no window manager moves the
    // activation), or already closed by the press that took its activation.
    addPopupRows(QStringLiteral(", still open"), false);
    addPopupRows(QStringLiteral(", closed by the press"), true);
}

void tst_DemoPopups::secondClickCloses()
{
    QFETCH(QString, id);
    QFETCH(bool, closedByThePress);
    DemoWindowFixture f;
    QVERIFY(f.show());
    QToolButton *button = f.window->bottomBar()->button(id);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(isOpen(f.window.get(), id));

    if (closedByThePress)
        QVERIFY(clickWhileOpen(f.window.get(), id, button, button->rect().center()));
    else
        QTest::mouseClick(button, Qt::LeftButton);
    // Checked at once, without QTRY: the pop-up must already be closed when the click returns.
    QVERIFY(!isOpen(f.window.get(), id));

    // The click after that opens it again, however soon.
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(isOpen(f.window.get(), id));
}

void tst_DemoPopups::nextClickOpens_data()
{
    addPopupColumn();
    QTest::addColumn<QString>("before");
    addPopupRows(QStringLiteral(", closed by Escape"), QStringLiteral("escape"));
    addPopupRows(QStringLiteral(", a press elsewhere first"), QStringLiteral("press elsewhere"));
    // Only zoom and proportion offer entries to choose, so these rows are added by hand with an
    // entry label.
    QTest::newRow("zoom, a choice made in it") << QStringLiteral("ID_SLIDE_PAGE_SCALE") << QStringLiteral("100%");
    QTest::newRow("proportion, a choice made in it") << QStringLiteral("ID_SETTING_SCALE") << QStringLiteral("16 : 9");
}

void tst_DemoPopups::nextClickOpens()
{
    QFETCH(QString, id);
    QFETCH(QString, before);
    DemoWindowFixture f;
    QVERIFY(f.show());
    QToolButton *button = f.window->bottomBar()->button(id);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(isOpen(f.window.get(), id));

    if (before == QLatin1String("escape")) {
        QWidget *popup = popupOf(f.window.get(), id);
        // The pop-up must first be active, either as the active window or as Qt's active pop-up.
        // Escape then goes to whichever widget has focus.
        QTRY_VERIFY(popup->isActiveWindow() || QApplication::activePopupWidget() == popup);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : popup, Qt::Key_Escape);
        QTRY_VERIFY(!isOpen(f.window.get(), id));
    } else if (before == QLatin1String("press elsewhere")) {
        // The teacher clicks the bottom bar beside the buttons, then the button.
        QVERIFY(clickWhileOpen(f.window.get(), id, f.window->bottomBar(), QPoint(2, 2)));
        QVERIFY(!isOpen(f.window.get(), id));
    } else {
        QToolButton *entry = id == QLatin1String("ID_SLIDE_PAGE_SCALE") ? f.window->zoomMenu()->entry(before)
                                                                         : f.window->proportionPicker()->entry(before);
        QVERIFY(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_VERIFY(!isOpen(f.window.get(), id));
    }
    // Not the click that closed it: this one opens it.
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(isOpen(f.window.get(), id));
}

QTEST_MAIN(tst_DemoPopups)
#include "tst_demopopups.moc"
