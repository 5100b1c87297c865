/*
 * Qt Test checks of the demo window, each driven through a DemoWindowFixture that builds a lesson
 * of a given size in a chosen navigator kind and shows it. A test sends clicks and keys, either
 * directly or as text gestures through perform(). It then compares the document's page order and
 * count with the navigator list, the teaching view, the status text or the bottom bar. Most tests
 * end by polling outOfStep() until it is empty, since the views may only catch up with the
 * document after queued events run. Data slots give most tests one row per navigator kind, named
 * "<navigator>, <case>".
 */
#include "democommandregistry.h"
#include "demoslidebuilder.h"
#include "demoslidecommands.h"
#include "demowindowfixture.h"
#include "lmbottompagescalewidget.h"
#include "lmthumbnailitem.h"
#include "lmthumbnaillistwidget.h"
#include "pagescalewgt.h"
#include "qmlwarningguard.h"
#include "teachingview.h"
#include "testdrag.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGraphicsItem>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// Lets QVariant, and so QTest data columns, hold QVector<int>; the "order" column and the spy on
// presentationChanged both rely on it.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// The twelve pages of the sample lesson in the order `head`, then the rest
// in their own order.
QVector<int> lessonOrder(const QVector<int> &head)
{
    // Pages are numbered from 1 and the head is kept as given, duplicates included: with twelve
    // pages, {1, 3, 4, 5, 2} gives {1, 3, 4, 5, 2, 6, 7, …, 12}, and {1, 2, 3, 4, 5, 6, 3} gives
    // 13 entries with page 3 twice.
    QVector<int> order = head;
    for (int page = 1; page <= SamplePresentation::lessonPages; ++page) {
        if (!order.contains(page))
            order.append(page);
    }
    return order;
}

// Clicks and keys written as text: "3" clicks row 3, "+5" Shift-clicks row
// 5, "^4" Ctrl-clicks row 4, anything else is a key sequence.
void perform(DemoWindowFixture &f, const QStringList &gestures)
{
    for (const QString &gesture : gestures) {
        bool isRow = false;
        // A leading digit means the whole text is the row; otherwise the first character is the
        // modifier sign and the rest must parse. "+5" gives row 5, while "Del" leaves "el", which
        // fails, so it is pressed as keys. Each gesture must be non-empty because front() is read
        // first.
        const int row = gesture.mid(gesture.front().isDigit() ? 0 : 1).toInt(&isRow);
        if (!isRow) {
            DemoWindowFixture::press(gesture);
            continue;
        }
        // For a plain row such as "3", `how` is the digit itself, which matches neither sign and
        // so clicks with no modifier.
        const QChar how = gesture.front();
        f.clickRow(row, how == QLatin1Char('+') ? Qt::ShiftModifier
                        : how == QLatin1Char('^') ? Qt::ControlModifier
                                                  : Qt::NoModifier);
    }
}

QAction *viewMenuEntry(DemoWindow *window, DemoNavigatorKind kind)
{
    // Entries are found by their exact English text, so the window must be in English when this is
    // called.
    const QString text = kind == DemoNavigatorKind::OnDemand ? QStringLiteral("Navigator for pages built on demand")
                                                             : QStringLiteral("Navigator for fully built lessons");
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    // Callers call trigger() on the result without checking it, so a missing entry ends the test
    // with a null dereference.
    return nullptr;
}

DemoNavigatorKind otherNavigator(DemoNavigatorKind kind)
{
    // There are two kinds, so this simply swaps them.
    return kind == DemoNavigatorKind::OnDemand ? DemoNavigatorKind::FullyLoaded : DemoNavigatorKind::OnDemand;
}

bool rowShowsItsPage(DemoWindowFixture &f, int row)
{
    auto *list = qobject_cast<LmThumbnailListWidget *>(f.list());
    // False when the list is not an LmThumbnailListWidget, when the row has no item, or when that
    // item has not loaded its page.
    return list && list->itemAt(row) && list->itemAt(row)->isLoaded();
}

} // namespace

// QtTest calls initTestCase before any other slot wherever it is declared, and fills each test's
// rows from the slot of the same name ending in _data.
class tst_DemoWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backgroundBuildsThePagesInViewFirst();
    void buildingWordsGoOnceBuilt_data();
    void buildingWordsGoOnceBuilt();
    void initTestCase();
    void rowsShowPagesBuiltElsewhere_data();
    void rowsShowPagesBuiltElsewhere();
    void canvasFollowsTheLesson_data();
    void canvasFollowsTheLesson();
    void dropsLandWhereDropped_data();
    void dropsLandWhereDropped();
    void pastingManyPagesIsOneNotice();
    void copiedPagesPasteInTheOtherNavigator_data();
    void copiedPagesPasteInTheOtherNavigator();
    void commandsKeepTheirOwnWords_data();
    void commandsKeepTheirOwnWords();
    void multiSelectionSurvives_data();
    void multiSelectionSurvives();
    void teachingKeepsEditingAway_data();
    void teachingKeepsEditingAway();
    void teachingEndsOnAPageThatExists();
    void switchingNavigatorKeepsThePage_data();
    void switchingNavigatorKeepsThePage();
    void proportionChange_data();
    void proportionChange();
    void barHoldsTheProgressAtEveryScale_data();
    void barHoldsTheProgressAtEveryScale();
};

void tst_DemoWindow::initTestCase()
{
    QmlWarningGuard::install();
    // Registration lets QSignalSpy store the QVector<int> argument of presentationChanged.
    qRegisterMetaType<QVector<int>>();
}

void tst_DemoWindow::rowsShowPagesBuiltElsewhere_data()
{
    QTest::addColumn<QString>("builder");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("probe");
    // `probe` is a row that the test checks is still unbuilt before acting. Here it is the row
    // that will be clicked (120); for teaching it is 101, the page that Right reaches from 100;
    // for an export it is the last of 24 pages.
    QTest::newRow("the canvas") << "canvas" << 240 << 120;
    QTest::newRow("teaching") << "teaching" << 240 << 101;
    QTest::newRow("an export") << "export" << 24 << 23;
}

void tst_DemoWindow::rowsShowPagesBuiltElsewhere()
{
    QFETCH(QString, builder);
    QFETCH(int, pages);
    DemoWindowFixture f(pages);
    QVERIFY(f.show());
    QFETCH(int, probe);
    // Without this precondition the later checks could pass only because the page was already
    // built.
    QVERIFY(!f.document.slide(probe)->isLoaded());
    QVERIFY(!rowShowsItsPage(f, probe));

    QVector<int> built;
    if (builder == QLatin1String("canvas")) {
        f.clickRow(120);
        built = {120};
    } else if (builder == QLatin1String("teaching")) {
        f.window->startTeaching(100);
        QVERIFY(DemoWindowFixture::waitUntilActive(f.window->teachingView()));
        QTest::keyClick(f.window->teachingView(), Qt::Key_Right);
        built = {100, 101};
    } else {
        QTemporaryDir out;
        // The returned count must equal the page count, so every page was exported; the temporary
        // directory is removed when `out` leaves scope.
        QCOMPARE(f.window->exportPages(out.path()), pages);
        for (int row = 0; row < pages; ++row)
            built.append(row);
    }

    // At once, not when the navigator next asks for the rows in view.
    for (int row : qAsConst(built)) {
        // The row number becomes the failure message, so a failure names the row that lagged.
        QVERIFY2(f.document.slide(row)->isLoaded(), qPrintable(QString::number(row)));
        QVERIFY2(rowShowsItsPage(f, row), qPrintable(QString::number(row)));
    }
}

void tst_DemoWindow::canvasFollowsTheLesson_data()
{
    addNavigatorColumn();
    QTest::addColumn<QStringList>("gestures");
    QTest::addColumn<int>("pages");

    // The expected counts start from twelve pages. "3", "+5" selects rows 3 to 5 and deletes
    // three, leaving 9. Cutting rows 2 and 4 leaves 10. Copying one page and pasting it after row
    // 6 gives 13. Undo followed by redo of a two-page deletion ends at 10.
    const struct
    {
        const char *name;
        QStringList gestures;
        int pages;
    } steps[] = {
        {"delete the current page", {"3", "Del"}, 11},
        {"delete several pages", {"3", "+5", "Del"}, 9},
        {"delete the last page", {"11", "Del"}, 11},
        {"cut separate pages", {"2", "^4", "Ctrl+Shift+X"}, 10},
        {"paste", {"2", "Ctrl+Shift+C", "6", "Ctrl+Shift+V"}, 13},
        {"new page", {"4", "Ctrl+M"}, 13},
        {"move down", {"4", "Ctrl+Down"}, 12},
        {"undo a deletion", {"3", "+4", "Del", "Ctrl+Z"}, 12},
        {"redo a deletion", {"3", "+4", "Del", "Ctrl+Z", "Ctrl+Y"}, 10},
        {"redo a cut with Ctrl+Shift+Z", {"3", "Ctrl+Shift+X", "Ctrl+Z", "Ctrl+Shift+Z"}, 11},
    };
    for (DemoNavigatorKind kind : {DemoNavigatorKind::OnDemand, DemoNavigatorKind::FullyLoaded}) {
        for (const auto &step : steps) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(navigatorName(kind), step.name)))
                << kind << step.gestures << step.pages;
        }
    }
}

void tst_DemoWindow::canvasFollowsTheLesson()
{
    QFETCH(DemoNavigatorKind, navigator);
    QFETCH(QStringList, gestures);
    DemoWindowFixture f(12, navigator);
    QVERIFY(f.show());

    perform(f, gestures);

    // QTEST compares with the current row's "pages" column.
    QTEST(f.document.getSlideCount(), "pages");
    QTRY_COMPARE(f.outOfStep(), QString());
}

void tst_DemoWindow::dropsLandWhereDropped_data()
{
    addNavigatorColumn();
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<QVector<int>>("order");

    // `onto`: the row on whose upper edge the pages are let go.
    const struct
    {
        const char *name;
        QStringList selection;
        int from;
        int onto;
        QVector<int> head;
    } drops[] = {
        {"one page down", {"1"}, 1, 5, {1, 3, 4, 5, 2}},
        {"one page down by one row", {"2"}, 2, 4, {1, 2, 4, 3}},
        {"one page up", {"6"}, 6, 2, {1, 2, 7, 3}},
        {"several pages down", {"1", "+2"}, 2, 6, {1, 4, 5, 6, 2, 3}},
        {"several pages up", {"5", "+6"}, 5, 1, {1, 6, 7, 2}},
        {"separate pages down", {"0", "^2"}, 2, 5, {2, 4, 5, 1, 3}},
    };
    for (DemoNavigatorKind kind : {DemoNavigatorKind::OnDemand, DemoNavigatorKind::FullyLoaded}) {
        for (const auto &drop : drops) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(navigatorName(kind), drop.name)))
                << kind << drop.selection << drop.from << drop.onto << lessonOrder(drop.head);
        }
    }
}

void tst_DemoWindow::dropsLandWhereDropped()
{
    QFETCH(DemoNavigatorKind, navigator);
    QFETCH(QStringList, selection);
    QFETCH(int, from);
    QFETCH(int, onto);
    DemoWindowFixture f(12, navigator);
    QVERIFY(f.show());
    perform(f, selection);
    // The drag starts on `from`, which must be one of the selected rows so that the whole
    // selection moves.
    const QPoint start = f.rowCentre(from);
    const QRect target = f.list()->visualItemRect(f.list()->item(onto));

    // Letting go 3 px below the top edge of `onto` is inside that row but near its upper edge,
    // which is where these drops insert before the row.
    dragAndDrop(f.list()->viewport(), start, QPoint(target.center().x(), target.top() + 3));

    QFETCH(QVector<int>, order);
    QTRY_COMPARE(f.pages(), order);
    QTRY_COMPARE(f.outOfStep(), QString());
    // A drop is a step of the edit history like any other.
    DemoWindowFixture::press(QStringLiteral("Ctrl+Z"));
    // After a single undo the lesson is back in its starting order, 1 to 12.
    QTRY_COMPARE(f.pages(), lessonOrder({}));
}

void tst_DemoWindow::pastingManyPagesIsOneNotice()
{
    DemoWindowFixture f(SamplePresentation::longLessonPages);
    QVERIFY(f.show());
    // A row is clicked first so that the list has focus and Ctrl+A reaches it.
    f.clickRow(0);
    QTest::keyClick(f.list(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.list()->getSelections().size(), SamplePresentation::longLessonPages);
    DemoWindowFixture::press(QStringLiteral("Ctrl+Shift+C"));
    // Clicking the last row puts the paste at the end of the lesson.
    f.clickRow(SamplePresentation::longLessonPages - 1);
    QSignalSpy spy(&f.document, &DemoDocument::presentationChanged);

    DemoWindowFixture::press(QStringLiteral("Ctrl+Shift+V"));

    // The paste must arrive as a single presentationChanged carrying every pasted page, not one
    // signal per page.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toInt(), 1);
    QCOMPARE(spy.first().at(1).value<QVector<int>>().size(), SamplePresentation::longLessonPages);
    // The list holds the originals plus one copy of each, which is twice the lesson length.
    QCOMPARE(f.list()->count(), 2 * SamplePresentation::longLessonPages);
    QTRY_COMPARE(f.outOfStep(), QString());
}

void tst_DemoWindow::copiedPagesPasteInTheOtherNavigator_data()
{
    // The navigator the pages are copied in.
    addNavigatorRows();
}

void tst_DemoWindow::copiedPagesPasteInTheOtherNavigator()
{
    QFETCH(DemoNavigatorKind, navigator);
    DemoWindowFixture f(12, navigator);
    QVERIFY(f.show());
    // Row 2 (page 3) is copied in the navigator under test before the switch.
    perform(f, {"2", "Ctrl+Shift+C"});
    viewMenuEntry(f.window.get(), otherNavigator(navigator))->trigger();
    perform(f, {"5"});

    // The other navigator's menu offers Paste: it recognises the pages.
    bool pasteOffered = false;
    // sendEvent below is synchronous, so this zero timer can fire before the check only if the
    // context menu runs its own event loop. The handler reads the menu there and closes it, which
    // lets sendEvent return.
    QTimer::singleShot(0, f.window.get(), [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                pasteOffered |= action->property("ID") == QStringLiteral("ID_SLIDE_PASTE") && action->isEnabled();
            menu->close();
        }
    });
    const QPoint at = f.rowCentre(5);
    QWidget *viewport = f.list()->viewport();
    QCursor::setPos(viewport->mapToGlobal(at));
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &event);
    QVERIFY(pasteOffered);

    DemoWindowFixture::press(QStringLiteral("Ctrl+Shift+V"));
    // The copy of page 3 goes in after row 5 (page 6), giving thirteen pages with page 3 twice.
    QCOMPARE(f.pages(), lessonOrder({1, 2, 3, 4, 5, 6, 3}));
}

void tst_DemoWindow::commandsKeepTheirOwnWords_data()
{
    QTest::addColumn<QStringList>("gestures");
    QTest::addColumn<QString>("words");
    QTest::newRow("cut") << QStringList{"3", "Ctrl+Shift+X"} << "1 page cut";
    QTest::newRow("copy") << QStringList{"3", "+4", "Ctrl+Shift+C"} << "2 pages copied";
    QTest::newRow("delete") << QStringList{"3", "Del"} << "1 page deleted";
    QTest::newRow("paste, nothing copied") << QStringList{"3", "Ctrl+Shift+V"} << "no pages to paste";
    QTest::newRow("undo") << QStringList{"3", "Del", "Ctrl+Z"} << "Undid “Delete”";
}

void tst_DemoWindow::commandsKeepTheirOwnWords()
{
    QFETCH(QStringList, gestures);
    QFETCH(QString, words);
    DemoWindowFixture f;
    QVERIFY(f.show());
    // Filling the clipboard with plain text makes "paste, nothing copied" meet content that is not
    // pages.
    QGuiApplication::clipboard()->setText(QStringLiteral("not a page"));

    perform(f, gestures);

    // The status text is the failure message, so a mismatch shows what was actually said.
    QVERIFY2(f.window->statusText().contains(words), qPrintable(f.window->statusText()));
}

void tst_DemoWindow::multiSelectionSurvives_data()
{
    addNavigatorColumn();
    QTest::addColumn<QString>("elsewhere");
    for (DemoNavigatorKind kind : {DemoNavigatorKind::OnDemand, DemoNavigatorKind::FullyLoaded}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, a click on the canvas").arg(navigatorName(kind))))
            << kind << "canvas";
        QTest::newRow(qPrintable(QStringLiteral("%1, a menu opened").arg(navigatorName(kind)))) << kind << "menu";
    }
}

void tst_DemoWindow::multiSelectionSurvives()
{
    QFETCH(DemoNavigatorKind, navigator);
    QFETCH(QString, elsewhere);
    DemoWindowFixture f(12, navigator);
    QVERIFY(f.show());
    // Rows 1 and 3 hold pages 2 and 4.
    perform(f, {"1", "^3"});
    QCOMPARE(f.list()->getSelections(), (QVector<int>{1, 3}));

    if (elsewhere == QLatin1String("canvas")) {
        QTest::mouseClick(f.window->canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(QApplication::focusWidget() != f.list());
    } else {
        // The list keeps the focus widget's place but hears of a focus loss.
        QMenu *pages = f.window->menuBar()->actions().at(2)->menu();
        pages->popup(f.window->mapToGlobal(QPoint(100, 30)));
        QTRY_VERIFY(pages->isVisible());
        pages->close();
    }
    QCOMPARE(f.list()->getSelections(), (QVector<int>{1, 3}));

    // What the teacher selected is what the command acts on.
    f.window->activateWindow();
    DemoWindowFixture::press(QStringLiteral("Del"));
    // Pages 2 and 4 are gone, leaving ten pages.
    QCOMPARE(f.pages(), (QVector<int>{1, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
}

void tst_DemoWindow::teachingKeepsEditingAway_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("Delete") << "Del";
    QTest::newRow("Cut") << "Ctrl+Shift+X";
    QTest::newRow("New page") << "Ctrl+M";
    QTest::newRow("Move down") << "Ctrl+Down";
    QTest::newRow("Undo") << "Ctrl+Z";
}

void tst_DemoWindow::teachingKeepsEditingAway()
{
    QFETCH(QString, keys);
    DemoWindowFixture f;
    QVERIFY(f.show());
    // Something to undo.
    perform(f, {"11", "Del", "4"});
    const QVector<int> before = f.pages();

    QTest::mouseClick(f.window->bottomBar()->button(QStringLiteral("ID_MODE_TEACHING")), Qt::LeftButton);
    TeachingView *view = f.window->teachingView();
    QVERIFY(view);
    QVERIFY(DemoWindowFixture::waitUntilActive(view));
    QCOMPARE(view->page(), 4);
    // Each key is sent twice, once through the fixture and once straight to the window. A
    // QKeySequence entry packs key and modifiers into one int, so the two are split with the
    // modifier mask.
    DemoWindowFixture::press(keys);
    QTest::keyClick(f.window.get(), Qt::Key(QKeySequence(keys)[0] & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(QKeySequence(keys)[0] & Qt::KeyboardModifierMask));
    QCOMPARE(f.pages(), before);

    // Teaching ends where the class got to.
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!f.window->teachingView());
    QVERIFY(DemoWindowFixture::waitUntilActive(f.window.get()));
    // Two Right presses from page 4 reach page 6, which becomes the current row. The status text
    // counts from 1 over the eleven remaining pages.
    QCOMPARE(f.list()->currentRow(), 6);
    QCOMPARE(f.outOfStep(), QString());
    QCOMPARE(f.window->selectionText(), QStringLiteral("Page 7 of 11"));
}

void tst_DemoWindow::teachingEndsOnAPageThatExists()
{
    DemoWindowFixture f;
    QVERIFY(f.show());
    f.window->startTeaching(11);
    QVERIFY(DemoWindowFixture::waitUntilActive(f.window->teachingView()));
    // Edited in the preparation window on another screen meanwhile.
    f.list()->setCurrentRow(8);
    f.list()->setCurrentRow(10, QItemSelectionModel::Select);
    f.list()->setCurrentRow(11, QItemSelectionModel::Select);
    f.command("ID_SLIDE_DELETE")->execute();
    // Twelve pages minus the three deleted leave 9.
    QCOMPARE(f.document.getSlideCount(), 9);

    QTest::keyClick(f.window->teachingView(), Qt::Key_Escape);

    QTRY_VERIFY(!f.window->teachingView());
    // Row 8 is now the last, so teaching ends there instead of on the deleted page 11.
    QCOMPARE(f.list()->currentRow(), 8);
    QCOMPARE(f.outOfStep(), QString());
}

void tst_DemoWindow::switchingNavigatorKeepsThePage_data()
{
    // The navigator switched from.
    addNavigatorRows();
}

void tst_DemoWindow::switchingNavigatorKeepsThePage()
{
    QFETCH(DemoNavigatorKind, navigator);
    DemoWindowFixture f(40, navigator);
    QVERIFY(f.show());
    f.clickRow(27);

    viewMenuEntry(f.window.get(), otherNavigator(navigator))->trigger();

    QCOMPARE(f.window->navigatorKind(), otherNavigator(navigator));
    QCOMPARE(f.list()->currentRow(), 27);
    QCOMPARE(f.outOfStep(), QString());
    // The page is in view in the new navigator too.
    QVERIFY(f.list()->viewport()->rect().intersects(f.list()->visualItemRect(f.list()->item(27))));
}

void tst_DemoWindow::proportionChange_data()
{
    QTest::addColumn<bool>("fit");
    QTest::newRow("fit the content") << true;
    QTest::newRow("keep the content") << false;
}

void tst_DemoWindow::proportionChange()
{
    QFETCH(bool, fit);
    // The lesson starts at 4 : 3, a 1200 × 900 page.
    DemoWindowFixture f(4, DemoNavigatorKind::OnDemand, 1.0, -1, QStringLiteral("4:3"));
    QVERIFY(f.show());
    QCOMPARE(f.document.getPageRect(), QRectF(0, 0, 1200, 900));
    // The teacher has dragged a title partly off the page.
    QGraphicsItem *title = f.document.slide(0)->topLevelItems().at(1);
    title->setPos(1100, 700);
    QVERIFY(!f.document.getPageRect().contains(title->sceneBoundingRect()));
    // The item positions of the third slide are recorded so that a later comparison shows whether
    // content was moved.
    QList<QPointF> positions;
    for (QGraphicsItem *item : f.document.slide(2)->topLevelItems())
        positions.append(item->pos());

    // Leaving 4 : 3 asks what becomes of the content.
    QTimer answer;
    // The dialog blocks inside the click that opens it, so this timer polls every 20 ms for it.
    // The timer stops on the first find, so the dialog is answered only once.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<PageScaleWgt *>(QApplication::activeModalWidget())) {
            answer.stop();
            QTest::mouseClick(fit ? dialog->changeButton() : dialog->unchangedButton(), Qt::LeftButton);
            QTest::mouseClick(dialog->getOKBtn(), Qt::LeftButton);
        }
    });
    answer.start(20);
    QTest::mouseClick(f.window->bottomBar()->button(QStringLiteral("ID_SETTING_SCALE")), Qt::LeftButton);
    QTRY_VERIFY(f.window->proportionPicker()->isVisible());
    QTest::mouseClick(f.window->proportionPicker()->entry(QStringLiteral("16 : 9")), Qt::LeftButton);

    // 16 : 9 keeps the height of 900 and widens the page to 1600.
    QTRY_COMPARE(f.document.getPageRect(), QRectF(0, 0, 1600, 900));
    const QRectF page = f.document.getPageRect();
    QCOMPARE(page.contains(title->sceneBoundingRect()), fit);
    QList<QPointF> now;
    for (QGraphicsItem *item : f.document.slide(2)->topLevelItems())
        now.append(item->pos());
    // Fitting moves content; keeping it leaves every position as it was.
    QCOMPARE(now == positions, !fit);
    if (fit) {
        for (DemoSlide *slide : f.document.slides()) {
            for (QGraphicsItem *item : slide->topLevelItems())
                QVERIFY(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(item->sceneBoundingRect()));
        }
    }
}

void tst_DemoWindow::barHoldsTheProgressAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("language");
    // Four scales times two languages give eight rows, named like "mn at 1.5".
    for (double scale : {0.8, 1.0, 1.5, 2.0}) {
        for (const char *language : {"en", "mn"})
            QTest::addRow("%s at %.1f", language, scale) << scale << QString::fromLatin1(language);
    }
}

void tst_DemoWindow::barHoldsTheProgressAtEveryScale()
{
    QFETCH(double, scale);
    QFETCH(QString, language);
    DemoWindowFixture f(SamplePresentation::lessonPages, DemoNavigatorKind::OnDemand, scale);
    f.window->setLanguage(language);
    // The window is sized before it is shown, from a 1920 × 1080 screen at the row's scale.
    f.window->resize(DemoWindow::preferredSize(scale, QSize(1920, 1080)));
    QVERIFY(f.show());
    const QSize before = f.window->size();
    LmBottomStatusBar *bar = f.window->bottomBar();

    // Uploading has the longest name in Mongolian.
    bar->showProgressBar(QStringLiteral("cloudsave"));

    // The bar makes room for it among its buttons; the window keeps its size.
    QVERIFY2(bar->minimumSizeHint().width() <= bar->width(),
             qPrintable(QStringLiteral("%1 px wanted, %2 given").arg(bar->minimumSizeHint().width()).arg(bar->width())));
    QCOMPARE(f.window->size(), before);
    bar->progressEnd();
    // The language is set back to English so that later tests, such as the menu lookup by English
    // text, meet it.
    f.window->setLanguage(QStringLiteral("en"));
}

void tst_DemoWindow::backgroundBuildsThePagesInViewFirst()
{
    // A long lesson in the navigator for fully built lessons: the host
    // builds every page in the background, and the pages the teacher
    // scrolls to come before the ones nobody looks at.
    DemoWindowFixture f(3000, DemoNavigatorKind::FullyLoaded);
    QVERIFY(f.show());
    // getCurrent() is used here as the list of rows visible after the scroll.
    LmThumbnailListBase *list = f.window->navigator();
    list->scrollToItem(list->item(2990), QAbstractItemView::PositionAtTop);
    const QVector<int> inView = list->getCurrent();
    QVERIFY(!inView.isEmpty());
    // Building 3000 pages can be slow, so the wait allows 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(inView.cbegin(), inView.cend(),
                                         [&](int row) { return f.document.slide(row)->isLoaded(); }),
                             10000);
    // Page 2000 is far from view and still unbuilt, which shows that the visible pages were built
    // ahead of it.
    QVERIFY(!f.document.slide(2000)->isLoaded());
}

void tst_DemoWindow::buildingWordsGoOnceBuilt_data()
{
    QTest::addColumn<bool>("newerWords");
    QTest::newRow("nothing said since") << false;
    QTest::newRow("a command spoke meanwhile") << true;
}

void tst_DemoWindow::buildingWordsGoOnceBuilt()
{
    QFETCH(bool, newerWords);
    DemoWindowFixture f(60, DemoNavigatorKind::OnDemand);
    QVERIFY(f.show());
    // The teacher drags the navigator's scroll bar down and lets go: the
    // pages that come into view are built, and the status bar says so
    // while they are.
    QScrollBar *bar = f.window->navigator()->verticalScrollBar();
    // The option mirrors the scroll bar's state, so the style reports where the thumb is actually
    // drawn.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QPoint thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    // Press, move down by a third of the bar's height and release: a drag of the thumb, not a
    // click in the groove.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QMouseEvent move(QEvent::MouseMove, thumb + QPoint(0, bar->height() / 3), bar->mapToGlobal(thumb + QPoint(0, bar->height() / 3)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, bar->height() / 3));
    QVERIFY(bar->value() > 0);
    // Only the translated text before "%" is compared, because the page number that fills %1
    // varies.
    QTRY_VERIFY2(f.window->statusText().startsWith(DemoSlideBuilder::tr("Building %1…").section(QLatin1Char('%'), 0, 0)),
                 qPrintable(f.window->statusText()));
    QString said;
    if (newerWords) {
        // A copy command puts its own words in the status bar while building is still going on.
        f.window->commands()->command(QStringLiteral("ID_SLIDE_COPY"))->execute();
        said = f.window->statusText();
    }
    const QVector<int> inView = f.window->navigator()->getCurrent();
    QTRY_VERIFY(std::all_of(inView.cbegin(), inView.cend(), [&](int row) { return f.document.slide(row)->isLoaded(); }));
    // Once the visible pages are built, the building words go. Newer words stay, and with nothing
    // newer the bar is left empty.
    QTRY_COMPARE_WITH_TIMEOUT(f.window->statusText(), said, DemoSlideBuilder::buildDelay + 2000);
    // And they stay so.
    QTest::qWait(DemoSlideBuilder::buildDelay + 600);
    QCOMPARE(f.window->statusText(), said);
}

// Generates main(), which creates the application object the widgets need and runs every slot.
QTEST_MAIN(tst_DemoWindow)
#include "tst_demowindow.moc"
