/*
 * Qt Test checks for the thumbnail list that loads pages on demand, with some tests also run
 * against the plain list so that both are held to the same behaviour. WidgetFixture builds a fake
 * presentation in which chosen slides are marked not loaded. It binds the list to the fake data,
 * reports every slide as inserted and selects row 0. Each test then drives the list the way a user
 * or the host would: scrolling, wheel steps, drags, cursor moves or change notifications. It then
 * checks what came back: signalGetSlide requests, row widgets and their looks, and the moves the
 * fake presentation recorded.
 */
#include "fakepresentationdata.h"
#include "lmthumbnailitem.h"
#include "lmthumbnaillist.h"
#include "lmthumbnaillistwidget.h"
#include "navigatorfixture.h"
#include "testdrag.h"

#include <QMovie>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QWheelEvent>

// Registers QVector<int> with the meta-type system so it can serve as a QTest data column and
// travel inside QVariant between the _data functions and QFETCH.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Fixture for the on-demand list whose slides can start unloaded, unlike the plain
// NavigatorFixture which the base is built with zero slides of.
struct WidgetFixture : NavigatorFixture<LmThumbnailListWidget>
{
    // Example: slides 4 with unloaded {2} gives rows 0, 1 and 3 loaded and row 2 waiting.
    // `partial` goes to the fake data, and the loadingRequests cases show that with it false no
    // row is ever requested.
    explicit WidgetFixture(int slides, const QVector<int> &unloaded = {}, bool partial = true)
        : NavigatorFixture(0)
        , data(&presentation, partial)
    {
        for (int i = 0; i < slides; ++i)
            presentation.insertSlide(i, !unloaded.contains(i));
        // The data must be attached before the change notice, or the list would have nothing to
        // read the new rows from; kind 1 is the same kind the tests send after insertSlide.
        list->setPresentationData(&data);
        list->slotPresentationChanged(1, range(slides));
        // As after a load: the first row alone is selected and current.
        list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    // The per-row widget, reached through the list's own itemAt.
    LmThumbnailItem *row(int r) const { return list->itemAt(r); }

    // Declared after the base is built, so `&presentation` in the constructor already points at a
    // live object.
    FakePresentationData data;
};

// Where a real drag of row `from` into the gap above row `to` asks the host
// to move it, for either list.
template<class List>
int dropDestination(int from, int to)
{
    // Returns -99 when the window could not be shown and -98 when the drag did not produce exactly
    // one move; neither can be a real row, so QCOMPARE fails with a telling value.
    NavigatorFixture<List> f(10);
    if (!f.show(1000))
        return -99;
    // The dragged row is made current first so the drag carries that row and no other.
    f.list->setCurrentRow(from);
    const QRect target = f.list->visualItemRect(f.list->item(to));
    // Dropping one pixel inside the top edge of row `to` puts the drop in the gap above that row
    // rather than onto it.
    dragAndDrop(f.list->viewport(), f.rowCentre(from), QPoint(target.center().x(), target.top() + 1));
    return f.presentation.moves.size() == 1 ? f.presentation.moves.first().second : -98;
}

} // namespace

// QTEST_MAIN runs these slots in declaration order; cleanup runs after each test function.
class tst_LmThumbnailListWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void loadingRequests_data();
    void loadingRequests();
    void loadingRowWaitsForItsSlide();
    void dropRowArithmetic_data();
    void dropRowArithmetic();
    void placeholderWhileDragged();
    void createCmdIsOffDuringHostChanges();
    void missingRowsAreSkipped();
    void roveTypeReachesEveryCanvas();
    void hoverFollowsTheCursor();
    void rowGetsItsWidgetWhenItComesIntoView_data();
    void rowGetsItsWidgetWhenItComesIntoView();
    void dropLandsWhereItIsDropped_data();
    void dropLandsWhereItIsDropped();
    void everyRowInViewShowsItsPage_data();
    void everyRowInViewShowsItsPage();
    void rowReboundToALoadingSlideShowsTheAnimation();
    void animationRunsOnlyForRowsOnScreen();
    void hoverBorderLeavesWithTheCursor();
};

void tst_LmThumbnailListWidget::cleanup()
{
    // Resets the application-wide property to an invalid QVariant so a value set during one test
    // cannot change sizes in the next.
    qApp->setProperty("scalefactor", QVariant());
}

void tst_LmThumbnailListWidget::loadingRequests_data()
{
    QTest::addColumn<QVector<int>>("unloaded");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("trigger");
    // The fake names row r as "S" followed by r+1, so rows 6 and 8 are S7 and S9. Listing the
    // unloaded rows as {8, 6} checks that the request comes in row order, not in the order given.
    // Row 25 lies outside the view (checked in the test), so that case expects nothing.
    QTest::addColumn<QStringList>("requested"); // empty: no request at all

    const QStringList sixAndEight{"S7", "S9"};
    QTest::newRow("release asks for 6 and 8 in order") << QVector<int>{8, 6} << true << "release" << sixAndEight;
    QTest::newRow("a wheel step asks too") << QVector<int>{8, 6} << true << "wheel" << sixAndEight;
    QTest::newRow("all in view loaded") << QVector<int>{25} << true << "release" << QStringList();
    QTest::newRow("not partially loaded") << QVector<int>{6, 8} << false << "release" << QStringList();
    QTest::newRow("not partially loaded, wheel") << QVector<int>{6, 8} << false << "wheel" << QStringList();
}

void tst_LmThumbnailListWidget::loadingRequests()
{
    QFETCH(QVector<int>, unloaded);
    QFETCH(bool, partial);
    QFETCH(QString, trigger);
    QFETCH(QStringList, requested);

    WidgetFixture f(30, unloaded, partial);
    QVERIFY(f.show());
    // Putting row 5 at the top fixes which rows are in view; the three checks after it guard the
    // assumptions every data row relies on.
    f.list->scrollToItem(f.list->item(5), QAbstractItemView::PositionAtTop);
    const QVector<int> inView = f.list->getCurrent();
    QCOMPARE(inView.first(), 5);
    QVERIFY(inView.contains(8));
    QVERIFY(!inView.contains(25));

    QSignalSpy requests(f.list, &LmThumbnailListWidget::signalGetSlide);
    if (trigger == "release") {
        // Emits the release directly, as if a scroll-bar drag had just ended, without moving the
        // bar.
        Q_EMIT f.list->verticalScrollBar()->sliderReleased();
    } else {
        const QPoint at = f.rowCentre(6);
        // One notch down (angle delta -120), aimed at row 6 so the event lands inside the
        // viewport.
        QWheelEvent wheel(at, f.list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.list->viewport(), &wheel);
    }
    if (requested.isEmpty()) {
        QCOMPARE(requests.count(), 0);
    } else {
        // All missing rows must arrive in a single signal whose first argument is the whole id
        // list.
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toStringList(), requested);
    }
}

void tst_LmThumbnailListWidget::loadingRowWaitsForItsSlide()
{
    // Row 2 starts unloaded; row 1 serves as the loaded reference.
    WidgetFixture f(4, {2});
    QVERIFY(f.show());
    LmThumbnailItem *waiting = f.row(2);
    QVERIFY(!waiting->isLoaded());
    QVERIFY(!waiting->canvas()->isVisibleTo(waiting));
    QVERIFY(f.row(1)->isLoaded());
    QVERIFY(f.row(1)->canvas()->isVisibleTo(f.row(1)));
    QCOMPARE(waiting->indexLabel()->objectName(), QStringLiteral("m_pLabelIndex"));

    // The fake slide is marked loaded and given an effect before setLoaded, so the row can read
    // both when it binds.
    f.presentation.slide(2)->loaded = true;
    f.presentation.slide(2)->effect = "ID_SLIDE_EFFECT_FADE";
    waiting->setLoaded(f.presentation.slide(2));
    QVERIFY(waiting->isLoaded());
    QVERIFY(waiting->canvas()->isVisibleTo(waiting));
    QVERIFY(waiting->hasEffect());
    QCOMPARE(waiting->canvas()->scene(), &f.presentation.slide(2)->scene);
}

void tst_LmThumbnailListWidget::dropRowArithmetic_data()
{
    QTest::addColumn<bool>("onDemandList");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("gapAbove");
    QTest::addColumn<int>("destination");
    // Dragging row 3 into the gap above 7: the on-demand list reports 6 (the gap counted after the
    // dragged row leaves), the plain list reports 7. Upward drags give 1 for both, since removing
    // a row below the gap does not shift it.
    QTest::newRow("on-demand list, down") << true << 3 << 7 << 6;
    QTest::newRow("plain list, down") << false << 3 << 7 << 7;
    QTest::newRow("on-demand list, up") << true << 5 << 1 << 1;
    QTest::newRow("plain list, up") << false << 5 << 1 << 1;
}

void tst_LmThumbnailListWidget::dropRowArithmetic()
{
    QFETCH(bool, onDemandList);
    QFETCH(int, from);
    QFETCH(int, gapAbove);
    QFETCH(int, destination);
    const int reported = onDemandList ? dropDestination<LmThumbnailListWidget>(from, gapAbove)
                                      : dropDestination<LmThumbnailList>(from, gapAbove);
    QCOMPARE(reported, destination);
}

void tst_LmThumbnailListWidget::placeholderWhileDragged()
{
    // labelShownDuringDrag starts true so that, if the mid-drag callback never ran, the check on
    // it fails instead of passing by default.
    WidgetFixture f(6);
    QVERIFY(f.show());
    f.list->setCurrentRow(2);
    LmThumbnailItem *dragged = f.row(2);
    QString lookDuringDrag;
    bool labelShownDuringDrag = true;
    const QRect target = f.list->visualItemRect(f.list->item(5));
    // The callback runs while the drag is still in progress, capturing the row's look before the
    // drop restores it.
    dragAndDrop(f.list->viewport(), f.rowCentre(2), QPoint(target.center().x(), target.top() + 1), [&] {
        lookDuringDrag = dragged->styleSheet();
        labelShownDuringDrag = dragged->indexLabel()->isVisibleTo(dragged);
    });
    QCOMPARE(lookDuringDrag, LmThumbnailItem::lmLooks().placeholder);
    QVERIFY(!labelShownDuringDrag);
    // After the drop the row shows the selected look again, with its labels and frame restored.
    QCOMPARE(dragged->styleSheet(), LmThumbnailItem::lmLooks().selected);
    QVERIFY(dragged->indexLabel()->isVisibleTo(dragged));
    QVERIFY(dragged->effectLabel()->isVisibleTo(dragged));
    QVERIFY(dragged->findChild<QFrame *>("m_frame")->isVisibleTo(dragged));
    QCOMPARE(f.presentation.moves.size(), 1);
}

void tst_LmThumbnailListWidget::createCmdIsOffDuringHostChanges()
{
    WidgetFixture f(4);
    QList<bool> seen;
    // Connected after the fixture's own setCurrentRow, so only row changes caused from here on are
    // recorded.
    connect(f.list, &QListWidget::currentRowChanged, f.list, [&] { seen << f.list->getCreateCmd(); });
    QVERIFY(f.list->getCreateCmd());
    f.presentation.insertSlide(2);
    // Insertion and then a rearrangement, both sent by the host; every row change they cause must
    // see the create flag off.
    f.list->slotPresentationChanged(1, {2});
    f.list->slotPresentationChanged(0, {3});
    // Both changes move the current row (the rearrangement reports it twice).
    QCOMPARE(seen, QList<bool>({false, false, false}));
    // The flag must come back on afterwards, so a user's own row change is recorded as true.
    QVERIFY(f.list->getCreateCmd());
    f.list->setCurrentRow(0);
    QCOMPARE(seen.last(), true);
}

void tst_LmThumbnailListWidget::missingRowsAreSkipped()
{
    WidgetFixture f(3);
    // Row 7 does not exist in a three-row list, and neither does row 9 in the notice below; both
    // must be ignored without adding rows.
    f.list->setSlideData(f.presentation.slide(0), 7);
    f.list->slotPresentationChanged(3, {9});
    QCOMPARE(f.list->count(), 3);
    // setSlideData rebinds even an unchanged scene and renumbers.
    f.list->setSlideData(f.presentation.slide(2), 1);
    // Row 1 now shows slide 2's scene, carries the given number in "disp" and labels itself
    // one-based as "2".
    QCOMPARE(f.row(1)->canvas()->scene(), &f.presentation.slide(2)->scene);
    QCOMPARE(f.row(1)->canvas()->property("disp").toInt(), 1);
    QCOMPARE(f.row(1)->indexLabel()->text(), QStringLiteral("2"));
}

void tst_LmThumbnailListWidget::roveTypeReachesEveryCanvas()
{
    WidgetFixture f(3);
    // A single call on the list must reach the canvas of each of the three rows.
    f.list->changeRoveType("ID_ROVE_HAND");
    for (int r = 0; r < 3; ++r)
        QCOMPARE(f.row(r)->canvas()->roveType(), QStringLiteral("ID_ROVE_HAND"));
}

void tst_LmThumbnailListWidget::hoverFollowsTheCursor()
{
    WidgetFixture f(4);
    // Wherever the window stands: the check asks the row where it is.
    f.window.move(310, 170);
    QVERIFY(f.show());
    // Asks each row to recompute its hover state and collects the rows that then show it.
    auto hovered = [&] {
        QVector<int> rows;
        for (int r = 0; r < f.list->count(); ++r) {
            f.row(r)->updateHoverState();
            if (f.row(r)->isHoverShown())
                rows << r;
        }
        return rows;
    };
    // Ten pixels in from the row's left edge, halfway down, in global coordinates.
    auto pointAt = [&](int r) { return f.row(r)->mapToGlobal(QPoint(10, f.row(r)->height() / 2)); };

    QCursor::setPos(pointAt(2));
    // QTRY waits because the cursor move may be applied asynchronously.
    QTRY_COMPARE(QCursor::pos(), pointAt(2));
    QCOMPARE(hovered(), QVector<int>({2}));
    QCOMPARE(f.row(2)->styleSheet(), LmThumbnailItem::lmLooks().hovered);
    QCursor::setPos(pointAt(3));
    QTRY_COMPARE(QCursor::pos(), pointAt(3));
    QCOMPARE(hovered(), QVector<int>({3}));
    QVERIFY(f.row(2)->styleSheet() != LmThumbnailItem::lmLooks().hovered);
    // Outside the list no row is marked.
    QCursor::setPos(f.window.mapToGlobal(QPoint(-40, 10)));
    QTRY_VERIFY(!f.list->rect().contains(f.list->mapFromGlobal(QCursor::pos())));
    QCOMPARE(hovered(), QVector<int>());
    for (int r = 0; r < 4; ++r)
        QVERIFY(f.row(r)->styleSheet() != LmThumbnailItem::lmLooks().hovered);
    // A selected row keeps its look.
    f.list->setCurrentRow(2);
    QCursor::setPos(pointAt(2));
    QTRY_COMPARE(QCursor::pos(), pointAt(2));
    f.row(2)->updateHoverState();
    QCOMPARE(f.row(2)->styleSheet(), LmThumbnailItem::lmLooks().selected);
}

void tst_LmThumbnailListWidget::hoverBorderLeavesWithTheCursor()
{
    // Rows inserted under a still cursor put the border on the row now
    // under it; once the cursor leaves that row, the border goes too.
    WidgetFixture f(4);
    QVERIFY(f.show());
    const QPoint over = f.row(1)->mapToGlobal(QPoint(10, f.row(1)->height() / 2));
    QCursor::setPos(over);
    QTRY_COMPARE(QCursor::pos(), over);
    f.presentation.insertSlide(0);
    f.list->slotPresentationChanged(1, {0});
    f.list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    LmThumbnailItem *under = nullptr;
    // Starts at 1 to skip the inserted row 0, which was made current and selected; if several rows
    // are marked, the last one is taken.
    for (int r = 1; r < f.list->count(); ++r) {
        if (f.row(r)->isHoverShown())
            under = f.row(r);
    }
    QVERIFY(under);
    // The marked row must be the one actually under the still cursor, not the row that held the
    // border before the insertion.
    QVERIFY(under->rect().contains(under->mapFromGlobal(over)));
    QCursor::setPos(f.window.mapToGlobal(QPoint(-40, 10)));
    // Waits for the leave to be handled rather than polling the state once.
    QTRY_VERIFY(!under->isHoverShown());
    QVERIFY(under->styleSheet() != LmThumbnailItem::lmLooks().hovered);
}

void tst_LmThumbnailListWidget::everyRowInViewShowsItsPage_data()
{
    QTest::addColumn<bool>("onDemandList");
    QTest::addColumn<QString>("path");
    // Two lists times seven paths gives fourteen rows, named "list, path".
    for (bool onDemand : {true, false}) {
        const char *list = onDemand ? "on-demand" : "fully loaded";
        for (const char *path : {"start", "End key", "scroll bar track", "wheel", "taller window", "4:3 proportion",
                                 "rows removed above"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(list, path))) << onDemand << path;
    }
}

// Brings other rows into view the way `path` names, as a teacher would.
template<class Fixture>
static void changeRowsInView(Fixture &f, const QString &path)
{
    auto *list = f.list;
    if (path == "End key") {
        // The key only scrolls the list when the list has focus.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
    } else if (path == "scroll bar track") {
        QScrollBar *bar = list->verticalScrollBar();
        // Two clicks near the bottom of the track page the view down twice.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 5));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 5));
    } else if (path == "wheel") {
        // Four single notches sent to the viewport centre.
        for (int step = 0; step < 4; ++step) {
            const QPoint at = list->viewport()->rect().center();
            QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(list->viewport(), &wheel);
        }
    } else if (path == "taller window") {
        f.window.resize(f.window.width(), f.window.height() * 3);
    } else if (path == "4:3 proportion") {
        list->setCurrentRow(9);
        // 1.3333334 is 4/3 in float, the proportion the path names; row 9 is made current first.
        list->setAddScale(1.3333334f);
    } else if (path == "rows removed above") {
        for (int i = 0; i < 4; ++i)
            f.presentation.removeSlide(0);
        // Four rows disappear at the top, and kind 2 reports rows 0 to 3 after four removeSlide
        // calls.
        list->slotPresentationChanged(2, {0, 1, 2, 3});
    }
}

void tst_LmThumbnailListWidget::everyRowInViewShowsItsPage()
{
    QFETCH(bool, onDemandList);
    QFETCH(QString, path);
    // Only the first two pages are built, as a host that builds on demand
    // starts; the fully loaded list's host built them all.
    const int slides = 40;
    // Rows 2 to 39 are unloaded for the on-demand fixture; the plain fixture ignores this and has
    // every slide built.
    QVector<int> unloaded;
    for (int i = 2; i < slides; ++i)
        unloaded << i;
    // Generic lambda so one body serves both fixture types; `requests` is null for the plain list,
    // which skips every request check.
    auto check = [&](auto &f, QSignalSpy *requests) {
        QVERIFY(f.show(400));
        // Waits three settle delays so the list's delayed work after showing has finished before
        // the gesture.
        QTest::qWait(LmThumbnailListBase::settleDelay * 3);
        changeRowsInView(f, path);
        // What the gesture itself asked for (a wheel step asks for the rows
        // it leaves); once the list settles, only rows never asked for.
        const int byGesture = requests ? requests->count() : 0;
        QTest::qWait(LmThumbnailListBase::settleDelay * 3);
        QStringList asked;
        if (requests) {
            for (int i = 0; i < requests->count(); ++i) {
                const QStringList ids = requests->at(i).first().toStringList();
                // Requests sent during the gesture may repeat ids; each later request is checked
                // against every id asked so far, including the gesture's own.
                if (i >= byGesture) {
                    for (const QString &id : ids)
                        QVERIFY2(!asked.contains(id), qPrintable(id + " asked for twice"));
                }
                asked += ids;
            }
        }
        const QVector<int> inView = f.list->getCurrent();
        QVERIFY(!inView.isEmpty());
        for (int row : inView) {
            ThumbnailItem *widget = f.list->thumbnailAt(row);
            // getCurrent counts the list's frame in; the viewport is what shows.
            if (f.list->visualItemRect(f.list->item(row)).intersects(f.list->viewport()->rect()))
                QVERIFY2(widget->isVisible(), qPrintable(QStringLiteral("row %1").arg(row)));
            QCOMPARE(widget->indexLabel()->text(), QString::number(row + 1));
            QCOMPARE(widget->canvas()->scene(), &f.presentation.slide(row)->scene);
            FakeSlide *slide = f.presentation.slide(row);
            // An unloaded row in view must have been requested at some point, during the gesture
            // or after it.
            if (requests && !slide->loaded)
                QVERIFY2(asked.contains(slide->id), qPrintable(QStringLiteral("row %1 never asked for").arg(row)));
        }
    };
    if (onDemandList) {
        WidgetFixture f(slides, unloaded);
        QSignalSpy requests(f.list, &LmThumbnailListWidget::signalGetSlide);
        check(f, &requests);
    } else {
        NavigatorFixture<LmThumbnailList> f(slides);
        check(f, nullptr);
    }
}

void tst_LmThumbnailListWidget::rowReboundToALoadingSlideShowsTheAnimation()
{
    WidgetFixture f(5, {3});
    QVERIFY(f.show());
    QVERIFY(f.row(0)->isLoaded());
    // The host moved the loading slide to the top.
    f.presentation.applyMove({3}, 0);
    f.list->slotPresentationChanged(0, {0});
    QVERIFY(!f.row(0)->isLoaded());
    QVERIFY(!f.row(0)->canvas()->isVisibleTo(f.row(0)));
    // The rebound row must switch to the loading animation instead of keeping the canvas of its
    // previous, loaded slide.
    QVERIFY(f.row(0)->isMovieShown());
    QVERIFY(f.row(3)->isLoaded());
    QVERIFY(f.row(3)->canvas()->isVisibleTo(f.row(3)));
}

void tst_LmThumbnailListWidget::animationRunsOnlyForRowsOnScreen()
{
    QVector<int> unloaded;
    // All 60 slides unloaded, so every row that is built shows the loading movie.
    for (int i = 0; i < 60; ++i)
        unloaded << i;
    WidgetFixture f(60, unloaded);
    QVERIFY(f.show(400));
    const QVector<int> inView = f.list->getCurrent();
    int shown = 0;
    for (int row = 0; row < f.list->count(); ++row) {
        // Movie shown must match widget visibility exactly, row by row.
        QCOMPARE(f.row(row)->isMovieShown(), f.row(row)->isVisible());
        shown += f.row(row)->isVisible() ? 1 : 0;
    }
    // At least one and at most nine rows fit in a 400-high show.
    QVERIFY(shown > 0 && shown < 10);
    // The test images hold no animation; where the movie is a real one, it
    // runs exactly while some row on screen shows it.
    auto running = [] {
        QMovie *movie = LmThumbnailItem::loadingMovie();
        const bool wanted = LmThumbnailItem::loadingMovieViewers() > 0;
        // Returns -1 when a valid movie's running state disagrees with whether anyone views it;
        // otherwise 1 or 0 for wanted or not.
        if (movie->isValid() && (movie->state() == QMovie::Running) != wanted)
            return -1;
        return wanted ? 1 : 0;
    };
    QCOMPARE(running(), 1);
    // Each visible loading row counts as one viewer.
    QCOMPARE(LmThumbnailItem::loadingMovieViewers(), shown);
    // Once every row on screen has its page, nothing animates any more.
    for (int row : inView) {
        f.presentation.slide(row)->loaded = true;
        f.row(row)->setLoaded(f.presentation.slide(row));
    }
    QCOMPARE(running(), 0);
    // Hidden with its window, a loading row lets the animation rest too.
    f.list->scrollToItem(f.list->item(30), QAbstractItemView::PositionAtTop);
    // Row 30 and those after it are unloaded, so bringing them into view restarts the animation
    // once the list settles.
    QTRY_COMPARE(running(), 1);
    f.window.hide();
    // Hiding the window must drop the viewers to zero without waiting.
    QCOMPARE(running(), 0);
}

void tst_LmThumbnailListWidget::dropLandsWhereItIsDropped_data()
{
    QTest::addColumn<bool>("onDemandList");
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("gapAbove"); // 10: below the last row
    // Eight drag cases for each list, sixteen rows in all.
    const struct
    {
        const char *name;
        QVector<int> rows;
        int current;
        int gap;
    } cases[] = {
        {"one page down", {2}, 2, 6},
        {"one page up", {6}, 6, 1},
        {"one page to the end", {1}, 1, 10},
        {"two pages down, first current", {2, 3}, 2, 7},
        {"two pages down, last current", {2, 3}, 3, 7},
        {"two pages up", {5, 6}, 6, 1},
        {"apart, down", {1, 4}, 4, 8},
        {"apart, up", {3, 7}, 3, 1},
    };
    for (bool onDemand : {true, false}) {
        for (const auto &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(onDemand ? "on-demand" : "fully loaded", c.name)))
                << onDemand << c.rows << c.current << c.gap;
        }
    }
}

void tst_LmThumbnailListWidget::dropLandsWhereItIsDropped()
{
    QFETCH(bool, onDemandList);
    QFETCH(QVector<int>, rows);
    QFETCH(int, current);
    QFETCH(int, gapAbove);
    auto check = [&](auto &f) {
        QVERIFY(f.show(1000));
        auto *list = f.list;
        // ClearAndSelect on the current row, then add the rest; every case has the current row
        // among `rows`, so the selection equals `rows` exactly.
        list->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
        QCOMPARE(list->getSelections(), rows);
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        // A gap below the last row is aimed ten pixels under it; any other gap is aimed one pixel
        // inside the top of that row.
        const QPoint target = gapAbove < list->count()
            ? QPoint(last.center().x(), list->visualItemRect(list->item(gapAbove)).top() + 1)
            : QPoint(last.center().x(), last.bottom() + 10);
        bool lineShown = false;
        int lineY = -1;
        // The fifth argument runs mid-drag, sampling the insertion line while it is shown.
        dragAndDrop(list->viewport(), f.rowCentre(current), target, {}, [&] {
            lineShown = list->insertionLine()->isVisible();
            lineY = list->insertionLine()->geometry().center().y();
        });
        // While dragging, the line stands in the gap the rows go to.
        QVERIFY(lineShown);
        // The line's centre may be up to three pixels from the gap edge: the top of the gap row,
        // or one pixel under the last row.
        QVERIFY(qAbs(lineY - (gapAbove < list->count() ? list->visualItemRect(list->item(gapAbove)).top()
                                                       : last.bottom() + 1))
                <= 3);
        QVERIFY(!list->insertionLine()->isVisible());
        // What the teacher sees in the list once the drop is done.
        const QStringList seen = f.shownIds();
        QCOMPARE(f.presentation.moves.size(), 1);
        QCOMPARE(f.presentation.moves.first().first, rows);
        int destination = f.presentation.moves.first().second;
        // The on-demand list reports a downward destination with the dragged row already taken out
        // (6 for a drag from 3 to gap 7 in dropRowArithmetic). Adding one restores the gap index
        // that applyMove uses, as the plain list reports it.
        if (onDemandList && destination >= current)
            ++destination;
        // The host applies the move it was told of: the same order.
        f.presentation.applyMove(rows, destination);
        QCOMPARE(f.presentation.ids(), seen);
    };
    if (onDemandList) {
        WidgetFixture f(10);
        check(f);
    } else {
        NavigatorFixture<LmThumbnailList> f(10);
        check(f);
    }
}

void tst_LmThumbnailListWidget::rowGetsItsWidgetWhenItComesIntoView_data()
{
    QTest::addColumn<bool>("onDemandList");
    QTest::newRow("on-demand") << true;
    QTest::newRow("fully loaded") << false;
}

void tst_LmThumbnailListWidget::rowGetsItsWidgetWhenItComesIntoView()
{
    QFETCH(bool, onDemandList);
    auto check = [&](auto &f) {
        QVERIFY(f.show(400));
        auto *list = f.list;
        // Lets the list's delayed creation of visible row widgets run before probing.
        QTest::qWait(LmThumbnailListBase::settleDelay * 2);
        QVERIFY(list->existingThumbnailAt(0));
        // Far below the view: no widget, whatever happens to the row
        // (making it current would scroll it into view).
        for (int row : {150, 151})
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
        f.presentation.slide(152)->effect = "ID_SLIDE_EFFECT_FADE";
        // Kind 3 reports row 152's changed effect while that row has no widget.
        list->slotPresentationChanged(3, {152});
        list->scrollToItem(list->item(0), QAbstractItemView::PositionAtTop);
        QTest::qWait(LmThumbnailListBase::settleDelay * 2);
        for (int row : {150, 151, 152, 199})
            QVERIFY2(!list->existingThumbnailAt(row), qPrintable(QString::number(row)));
        int withWidgets = 0;
        for (int row = 0; row < list->count(); ++row)
            withWidgets += list->existingThumbnailAt(row) ? 1 : 0;
        // Fewer than ten of the 200 rows may have widgets while the view is at the top.
        QVERIFY(withWidgets < 10);
        // Scrolled to, it shows its page, its number, its selection, its mark.
        list->scrollToItem(list->item(150), QAbstractItemView::PositionAtTop);
        QTest::qWait(LmThumbnailListBase::settleDelay * 2);
        for (int row : {150, 151, 152}) {
            ThumbnailItem *widget = list->existingThumbnailAt(row);
            QVERIFY2(widget, qPrintable(QString::number(row)));
            QVERIFY(widget->isVisible());
            // The widget must sit exactly on its row's rect and carry the number, scene, selection
            // and effect that changed while it did not exist.
            QCOMPARE(widget->geometry(), list->visualItemRect(list->item(row)));
            QCOMPARE(widget->indexLabel()->text(), QString::number(row + 1));
            QCOMPARE(widget->canvas()->scene(), &f.presentation.slide(row)->scene);
            QCOMPARE(widget->isSelected(), row != 152);
            QCOMPARE(widget->hasEffect(), row == 152);
        }
        // Row 0 stays selected alongside the two rows added while off screen.
        QCOMPARE(list->getSelections(), QVector<int>({0, 150, 151}));
    };
    if (onDemandList) {
        WidgetFixture f(200);
        check(f);
    } else {
        NavigatorFixture<LmThumbnailList> f(200);
        check(f);
    }
}

// Generates main for the test; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_LmThumbnailListWidget)
#include "tst_lmthumbnaillistwidget.moc"
