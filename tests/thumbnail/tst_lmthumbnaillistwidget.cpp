#include "fakepresentationdata.h"
#include "lmthumbnailitem.h"
#include "lmthumbnaillist.h"
#include "lmthumbnaillistwidget.h"
#include "navigatorfixture.h"
#include "testdrag.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

Q_DECLARE_METATYPE(QVector<int>)

namespace {

struct WidgetFixture : NavigatorFixture<LmThumbnailListWidget>
{
    explicit WidgetFixture(int slides, const QVector<int> &unloaded = {}, bool partial = true)
        : NavigatorFixture(0)
        , data(&presentation, partial)
    {
        for (int i = 0; i < slides; ++i)
            presentation.insertSlide(i, !unloaded.contains(i));
        list->setPresentationData(&data);
        list->slotPresentationChanged(1, range(slides));
        // As after a load: the first row alone is selected and current.
        list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    LmThumbnailItem *row(int r) const { return list->itemAt(r); }

    FakePresentationData data;
};

// Where a real drag of row `from` into the gap above row `to` asks the host
// to move it, for either list.
template<class List>
int dropDestination(int from, int to)
{
    NavigatorFixture<List> f(10);
    if (!f.show(1000))
        return -99;
    f.list->setCurrentRow(from);
    const QRect target = f.list->visualItemRect(f.list->item(to));
    dragAndDrop(f.list->viewport(), f.rowCentre(from), QPoint(target.center().x(), target.top() + 1));
    return f.presentation.moves.size() == 1 ? f.presentation.moves.first().second : -98;
}

} // namespace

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
    void hoverBorderLeavesWithTheCursor();
};

void tst_LmThumbnailListWidget::cleanup()
{
    qApp->setProperty("scalefactor", QVariant());
}

void tst_LmThumbnailListWidget::loadingRequests_data()
{
    QTest::addColumn<QVector<int>>("unloaded");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("trigger");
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
    f.list->scrollToItem(f.list->item(5), QAbstractItemView::PositionAtTop);
    const QVector<int> inView = f.list->getCurrent();
    QCOMPARE(inView.first(), 5);
    QVERIFY(inView.contains(8));
    QVERIFY(!inView.contains(25));

    QSignalSpy requests(f.list, &LmThumbnailListWidget::signalGetSlide);
    if (trigger == "release") {
        Q_EMIT f.list->verticalScrollBar()->sliderReleased();
    } else {
        const QPoint at = f.rowCentre(6);
        QWheelEvent wheel(at, f.list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.list->viewport(), &wheel);
    }
    if (requested.isEmpty()) {
        QCOMPARE(requests.count(), 0);
    } else {
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toStringList(), requested);
    }
}

void tst_LmThumbnailListWidget::loadingRowWaitsForItsSlide()
{
    WidgetFixture f(4, {2});
    QVERIFY(f.show());
    LmThumbnailItem *waiting = f.row(2);
    QVERIFY(!waiting->isLoaded());
    QVERIFY(!waiting->canvas()->isVisibleTo(waiting));
    QVERIFY(f.row(1)->isLoaded());
    QVERIFY(f.row(1)->canvas()->isVisibleTo(f.row(1)));
    QCOMPARE(waiting->indexLabel()->objectName(), QStringLiteral("m_pLabelIndex"));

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
    WidgetFixture f(6);
    QVERIFY(f.show());
    f.list->setCurrentRow(2);
    LmThumbnailItem *dragged = f.row(2);
    QString lookDuringDrag;
    bool labelShownDuringDrag = true;
    const QRect target = f.list->visualItemRect(f.list->item(5));
    dragAndDrop(f.list->viewport(), f.rowCentre(2), QPoint(target.center().x(), target.top() + 1), [&] {
        lookDuringDrag = dragged->styleSheet();
        labelShownDuringDrag = dragged->indexLabel()->isVisibleTo(dragged);
    });
    QCOMPARE(lookDuringDrag, LmThumbnailItem::lmLooks().placeholder);
    QVERIFY(!labelShownDuringDrag);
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
    connect(f.list, &QListWidget::currentRowChanged, f.list, [&] { seen << f.list->getCreateCmd(); });
    QVERIFY(f.list->getCreateCmd());
    f.presentation.insertSlide(2);
    f.list->slotPresentationChanged(1, {2});
    f.list->slotPresentationChanged(0, {3});
    // Both changes move the current row (the rearrangement reports it twice).
    QCOMPARE(seen, QList<bool>({false, false, false}));
    QVERIFY(f.list->getCreateCmd());
    f.list->setCurrentRow(0);
    QCOMPARE(seen.last(), true);
}

void tst_LmThumbnailListWidget::missingRowsAreSkipped()
{
    WidgetFixture f(3);
    f.list->setSlideData(f.presentation.slide(0), 7);
    f.list->slotPresentationChanged(3, {9});
    QCOMPARE(f.list->count(), 3);
    // setSlideData rebinds even an unchanged scene and renumbers.
    f.list->setSlideData(f.presentation.slide(2), 1);
    QCOMPARE(f.row(1)->canvas()->scene(), &f.presentation.slide(2)->scene);
    QCOMPARE(f.row(1)->canvas()->property("disp").toInt(), 1);
    QCOMPARE(f.row(1)->indexLabel()->text(), QStringLiteral("2"));
}

void tst_LmThumbnailListWidget::roveTypeReachesEveryCanvas()
{
    WidgetFixture f(3);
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
    auto hovered = [&] {
        QVector<int> rows;
        for (int r = 0; r < f.list->count(); ++r) {
            f.row(r)->updateHoverState();
            if (f.row(r)->isHoverShown())
                rows << r;
        }
        return rows;
    };
    auto pointAt = [&](int r) { return f.row(r)->mapToGlobal(QPoint(10, f.row(r)->height() / 2)); };

    QCursor::setPos(pointAt(2));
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
    for (int r = 1; r < f.list->count(); ++r) {
        if (f.row(r)->isHoverShown())
            under = f.row(r);
    }
    QVERIFY(under);
    QVERIFY(under->rect().contains(under->mapFromGlobal(over)));
    QCursor::setPos(f.window.mapToGlobal(QPoint(-40, 10)));
    QTRY_VERIFY(!under->isHoverShown());
    QVERIFY(under->styleSheet() != LmThumbnailItem::lmLooks().hovered);
}

QTEST_MAIN(tst_LmThumbnailListWidget)
#include "tst_lmthumbnaillistwidget.moc"
