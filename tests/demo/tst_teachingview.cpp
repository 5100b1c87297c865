/*
 * Qt Test checks of TeachingView on its own, outside the demo window. The Teaching helper builds
 * an eight-page lesson with its first two pages built, then parents the view to a plain widget and
 * shows it on the primary screen. Each test waits until the view is the active window before
 * sending keys or clicks. The tests then check the page shown, the finished signal and the layout
 * of the on-screen buttons.
 */
#include "demodocument.h"
#include "demoslide.h"
#include "qmlwarningguard.h"
#include "samplepresentation.h"
#include "teachingview.h"

#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// A teaching view over an eight-page lesson, the first two pages built,
// shown the way the window shows it.
struct Teaching
{
    explicit Teaching(int startPage)
    {
        SamplePresentation::build(&document, 8, 2);
        view = new TeachingView(&document, startPage, &owner);
    }

    bool show()
    {
        view->showOn(QGuiApplication::primaryScreen());
        // Success means the view became the active window before qWaitFor timed out.
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == view; });
    }

    // The document is declared first, so it is destroyed last, after `owner` has deleted the view
    // that refers to it.
    DemoDocument document;
    QWidget owner;
    TeachingView *view = nullptr;
};

} // namespace

class tst_TeachingView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void coversTheScreenInAWindowOfItsOwn();
    void keysTurnPages_data();
    void keysTurnPages();
    void escapeEndsTeaching_data();
    void escapeEndsTeaching();
    void onScreenButtonsTurnPages();
    void closingTheWindowEndsTeaching();
};

void tst_TeachingView::coversTheScreenInAWindowOfItsOwn()
{
    Teaching t(0);
    QVERIFY(t.show());

    QVERIFY(t.view->isWindow());
    QVERIFY(t.view->windowState() & Qt::WindowFullScreen);
    QCOMPARE(t.view->geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(QApplication::activeWindow(), t.view);
}

void tst_TeachingView::keysTurnPages_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");

    // Pages count from 0. Page 3 is unbuilt at the start, so each forward row also checks that it
    // gets built.
    QTest::newRow("Right") << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("Down") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << 3;
    QTest::newRow("Space") << 2 << int(Qt::Key_Space) << 3;
    QTest::newRow("Left") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Page Up") << 2 << int(Qt::Key_PageUp) << 1;
    QTest::newRow("Home") << 5 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 1 << int(Qt::Key_End) << 7;
    // Both ends clamp: Right on the last page (7) and Left on the first (0) leave the page
    // unchanged.
    QTest::newRow("Right on the last page") << 7 << int(Qt::Key_Right) << 7;
    QTest::newRow("Left on the first page") << 0 << int(Qt::Key_Left) << 0;
}

void tst_TeachingView::keysTurnPages()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, page);
    Teaching t(start);
    QVERIFY(t.show());

    QTest::keyClick(t.view, Qt::Key(key));

    QCOMPARE(t.view->page(), page);
    // The page is built before it is shown, never blank.
    QCOMPARE(t.view->scene(), t.document.slide(page));
    QVERIFY(t.document.slide(page)->isLoaded());
}

void tst_TeachingView::escapeEndsTeaching_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("on the view") << "view";
    QTest::newRow("on the next-page button") << "nextPage";
    QTest::newRow("on the previous-page button") << "previousPage";
}

void tst_TeachingView::escapeEndsTeaching()
{
    QFETCH(QString, focus);
    Teaching t(3);
    QVERIFY(t.show());
    QSignalSpy finished(t.view, &TeachingView::finished);
    // The page buttons are found by their object names, "nextPage" and "previousPage".
    QWidget *focused = focus == QLatin1String("view") ? static_cast<QWidget *>(t.view)
                                                      : t.view->findChild<QToolButton *>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTest::keyClick(t.view, Qt::Key_Right);

    // Escape goes to whichever widget holds focus, so it must end teaching from the buttons as
    // well as from the view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QCOMPARE(finished.count(), 1);
    // The page reached, 4, is what finished reports: start 3 plus one Right.
    QCOMPARE(finished.first().at(0).toInt(), 4);
    QVERIFY(!t.view->isVisible());
}

void tst_TeachingView::onScreenButtonsTurnPages()
{
    Teaching t(0);
    QVERIFY(t.show());
    QVERIFY(!t.view->previousButton()->isEnabled());

    QTest::mouseClick(t.view->nextButton(), Qt::LeftButton);
    QTest::mouseClick(t.view->nextButton(), Qt::LeftButton);
    QTest::mouseClick(t.view->previousButton(), Qt::LeftButton);

    // Two next clicks and one previous click from page 0 end on page 1.
    QCOMPARE(t.view->page(), 1);
    // Within reach of a hand at the board: inside the screen, at its foot.
    const QRect screen(QPoint(0, 0), t.view->size());
    QVERIFY(screen.contains(t.view->nextButton()->geometry()));
    // The button's bottom lies in the lowest quarter of the view.
    QVERIFY(t.view->nextButton()->geometry().bottom() > screen.height() * 3 / 4);
    QCOMPARE(t.view->nextButton()->focusPolicy(), Qt::NoFocus);
}

void tst_TeachingView::closingTheWindowEndsTeaching()
{
    Teaching t(2);
    QVERIFY(t.show());
    QSignalSpy finished(t.view, &TeachingView::finished);

    t.view->close();
    // Closing a second time must not emit finished again.
    t.view->close();

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 2);
}

QTEST_MAIN(tst_TeachingView)
#include "tst_teachingview.moc"
