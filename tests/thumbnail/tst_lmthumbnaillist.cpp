/*
 * Exercises LmThumbnailList, the slide thumbnail strip, against a FakePresentation through
 * NavigatorFixture. The fixture builds the list with its rows at a given scale and offers helpers
 * such as numbers(), shownIds(), expectedNumbers() and an editor widget that can take the focus.
 * Host changes are simulated in two steps: first the fake presentation is changed, then
 * slotPresentationChanged is called with a type code and the affected rows. Here 0 is a rearrange,
 * 1 an insert, 2 a removal and 3 an effect refresh. Selection tests go through the list's own
 * selection model, which does not let the selection end up empty.
 */
#include "fakepresentation.h"
#include "lmslideitemselectionmodel.h"
#include "lmthumbnailcanvas.h"
#include "lmthumbnaillist.h"
#include "navigatorfixture.h"
#include "qmlwarningguard.h"
#include "testdrag.h"
#include "testimages.h"
#include "thumbnailitem.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <numeric>

// Registers QVector<int> so it can serve as a test data column and as a QFETCH type.
Q_DECLARE_METATYPE(QVector<int>)

using ListFixture = NavigatorFixture<LmThumbnailList>;

class tst_LmThumbnailList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup();
    void constructionContract();
    void rowLooksLikeAThumbnail();
    void longNumbersFitTheirColumn_data();
    void longNumbersFitTheirColumn();
    void selectionIsNeverEmpty();
    void deselectingEverythingIsRefused();
    void clickBelowTheRowsKeepsOneSelected();
    void clickOnThePictureSelectsTheRow();
    void insertSortsAndRenumbers();
    void insertNothingStillTakesFocus();
    void removeDescendingWithFlag();
    void rearrangeRebindsEveryRow();
    void unknownTypeChangesNothing();
    void effectMarks_data();
    void effectMarks();
    void effectOfMissingRowIsSkipped();
    void currentRowReportsButNeverMinusOne();
    void dragAndDropMovesSlides_data();
    void dragAndDropMovesSlides();
    void addScaleSizes_data();
    void addScaleSizes();
    void sameAddScaleOnlyScrolls();
    void queries();
    void focusOut_data();
    void focusOut();
    void samePresentationKeepsRows();
};

// Runs after every test, so a scale set in one test does not leak into the next fixture.
void tst_LmThumbnailList::cleanup()
{
    qApp->setProperty("scalefactor", QVariant());
}

// Names, scroll-bar setup, selection model and selection mode come from the constructor alone;
// drag-drop, width, context menu and the scroll-bar style are checked only after init().
void tst_LmThumbnailList::constructionContract()
{
    LmThumbnailList list;
    QCOMPARE(list.objectName(), QStringLiteral("myTListWidget"));
    QCOMPARE(list.model()->objectName(), QStringLiteral("myTListWidgetModel"));
    QCOMPARE(list.verticalScrollBar()->objectName(), QStringLiteral("Vertical"));
    QCOMPARE(list.verticalScrollBar()->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(qobject_cast<LmSlideItemSelectionModel *>(list.selectionModel()));
    QCOMPARE(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(list.getNeedHandlerLoseFoucs());
    QVERIFY(!list.isRemove());

    qApp->setProperty("scalefactor", 1.5);
    list.init();
    // 246 is the 164-pixel row width seen at scale 1 in addScaleSizes, times 1.5.
    QCOMPARE(list.width(), 246);
    QCOMPARE(list.dragDropMode(), QAbstractItemView::InternalMove);
    QCOMPARE(list.defaultDropAction(), Qt::TargetMoveAction);
    QCOMPARE(list.contextMenuPolicy(), Qt::CustomContextMenu);
    // Corner radius int(1.5 * 3) = 4, width 1.5 * 8 = 12.
    const QString style = list.verticalScrollBar()->styleSheet();
    QVERIFY(style.startsWith("QScrollBar:vertical {width:12px;"));
    QVERIFY(style.contains("border-radius: 4px;"));
}

void tst_LmThumbnailList::rowLooksLikeAThumbnail()
{
    ListFixture f(3, 1.25);
    ThumbnailItem *item = f.list->thumbnailAt(1);
    QVERIFY(item);
    QCOMPARE(item->objectName(), QStringLiteral("thumnailitem"));
    QCOMPARE(item->size(), QSize(205, 105)); // int(1.25*164), int(1.25*68 + 20)
    QCOMPARE(f.list->item(1)->sizeHint(), QSize(205, 105));
    auto *frame = item->findChild<QFrame *>("m_frame");
    QCOMPARE(frame->size(), QSize(148, 86)); // int(1.25*114 + 6), int(1.25*64 + 6)
    LmThumbnailCanvas *canvas = item->canvas();
    QCOMPARE(canvas->objectName(), QStringLiteral("micon"));
    // The canvas is the frame less 6 pixels in each direction: int(1.25*114) by int(1.25*64).
    QCOMPARE(canvas->size(), QSize(142, 80));
    QCOMPARE(canvas->property("mode").toString(), QStringLiteral("prepare"));
    // disp holds the row index; rearrangeRebindsEveryRow shows it follows the row after a move.
    QCOMPARE(canvas->property("disp").toInt(), 1);
    QCOMPARE(canvas->scene(), &f.presentation.slide(1)->scene);
    QCOMPARE(canvas->drawRange(), f.presentation.pageRect);
    // 17 is int(1.25*14), the full number size at this scale.
    QCOMPARE(item->findChild<QLabel *>("m_index")->font().pixelSize(), 17);
    QCOMPARE(f.numbers(), QStringList({"1", "2", "3"}));
}

// Rows 8, 98, 998 and 9998 display 9, 99, 999 and 9999, one to four digits, each tried at three
// scales.
void tst_LmThumbnailList::longNumbersFitTheirColumn_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("row");
    for (double scale : {1.0, 1.5, 2.0}) {
        for (int row : {8, 98, 998, 9998})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(row + 1).arg(scale))) << scale << row;
    }
}

void tst_LmThumbnailList::longNumbersFitTheirColumn()
{
    QFETCH(double, scale);
    QFETCH(int, row);
    FakePresentation presentation(1);
    // Built directly rather than through a list, with the scale under test and an addScale of 1.
    ThumbnailItem item(nullptr, scale, 1.0f, &presentation);
    item.setIndex(row);
    QLabel *number = item.indexLabel();
    const QString text = QString::number(row + 1);
    // The label shows the 1-based number for the 0-based row.
    QCOMPARE(number->text(), text);
    // Inside the number column with a margin, never over the picture.
    QVERIFY(QFontMetrics(number->font()).horizontalAdvance(text) <= number->width() - 4);
    // Short numbers keep the full size.
    if (row < 99)
        QCOMPARE(number->font().pixelSize(), int(14 * scale));
    // Back to a short number, back to the full size.
    item.setIndex(2);
    // Returning to row 2 must restore the full size, even after a shrunken four-digit number.
    QCOMPARE(number->font().pixelSize(), int(14 * scale));
}

// The fixture starts with row 0 selected, so adding 2, 4 and 3 gives 0, 2, 3 and 4; getSelections
// reports rows in ascending order.
void tst_LmThumbnailList::selectionIsNeverEmpty()
{
    ListFixture f(6);
    QSignalSpy changes(f.list, &LmThumbnailList::SelectChanged);
    int emptyReports = 0;
    // Counts SelectChanged reports seen while nothing is selected; the count must stay 0, so the
    // list refills the selection before it emits.
    connect(f.list, &LmThumbnailList::SelectChanged, f.list,
            [&] { emptyReports += f.list->selectedItems().isEmpty() ? 1 : 0; });

    QItemSelectionModel *model = f.list->selectionModel();
    for (int row : {2, 4, 3})
        model->select(f.list->model()->index(row, 0), QItemSelectionModel::Select);
    QCOMPARE(f.list->getSelections(), QVector<int>({0, 2, 3, 4}));
    model->select(f.list->model()->index(0, 0), QItemSelectionModel::Deselect);
    QCOMPARE(f.list->getSelections(), QVector<int>({2, 3, 4}));
    QVERIFY(f.list->thumbnailAt(2)->isSelected());
    QVERIFY(!f.list->thumbnailAt(0)->isSelected());

    changes.clear();
    f.list->clearSelection();
    // The first index of the selection (in selection order) survives.
    QCOMPARE(f.list->getSelections(), QVector<int>({2}));
    QVERIFY(f.list->thumbnailAt(2)->isSelected());
    QVERIFY(!f.list->thumbnailAt(3)->isSelected());
    // Row widgets switch between the shared selected and normal style sheets from
    // ThumbnailItem::looks().
    QCOMPARE(f.list->thumbnailAt(2)->styleSheet(), ThumbnailItem::looks().selected);
    QCOMPARE(f.list->thumbnailAt(3)->styleSheet(), ThumbnailItem::looks().normal);
    QVERIFY(changes.count() >= 1);
    QCOMPARE(emptyReports, 0);
}

// A plain Deselect that would empty the selection is dropped whole: both rows stay and
// selectionChanged does not fire.
void tst_LmThumbnailList::deselectingEverythingIsRefused()
{
    ListFixture f(4);
    QItemSelectionModel *model = f.list->selectionModel();
    model->select(f.list->model()->index(1, 0), QItemSelectionModel::Select);
    const QItemSelection all = model->selection();
    QSignalSpy changes(model, &QItemSelectionModel::selectionChanged);
    model->select(all, QItemSelectionModel::Deselect);
    QCOMPARE(f.list->getSelections(), QVector<int>({0, 1}));
    QCOMPARE(changes.count(), 0);
    // Deselecting with another flag is not refused.
    model->select(all, QItemSelectionModel::Deselect | QItemSelectionModel::Current);
    // Only a shrink is required here, not an exact result.
    QVERIFY(f.list->getSelections().size() < 2);
}

// In ExtendedSelection a click on empty viewport space would usually clear the selection; here row
// 1 stays selected.
void tst_LmThumbnailList::clickBelowTheRowsKeepsOneSelected()
{
    ListFixture f(2);
    QVERIFY(f.show());
    f.list->setCurrentRow(1);
    const QPoint below(20, f.list->visualItemRect(f.list->item(1)).bottom() + 30);
    // Guards that the click point lies inside the viewport and not past it.
    QVERIFY(below.y() < f.list->viewport()->height());
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QCOMPARE(f.list->getSelections(), QVector<int>({1}));
}

// Clicks land on the canvas child, not on the viewport, yet they select the row and emit
// currentChanged once with its index; a Ctrl-click on another canvas adds to the selection.
void tst_LmThumbnailList::clickOnThePictureSelectsTheRow()
{
    ListFixture f(4);
    QVERIFY(f.show());
    QSignalSpy current(f.list, &LmThumbnailList::currentChanged);
    LmThumbnailCanvas *canvas = f.list->thumbnailAt(2)->canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, canvas->rect().center());
    QCOMPARE(f.list->currentRow(), 2);
    QCOMPARE(f.list->getSelections(), QVector<int>({2}));
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 2);

    // canvas still refers to row 2's canvas; its centre serves as a point inside row 3's canvas of
    // the same size.
    QTest::mouseClick(f.list->thumbnailAt(3)->canvas(), Qt::LeftButton, Qt::ControlModifier,
                      canvas->rect().center());
    QCOMPARE(f.list->getSelections(), QVector<int>({2, 3}));
}

// The host inserts slides at 2 and 4 and reports them out of order as {4, 2}. The list inserts in
// ascending order: inserting at 4 first would push the row later inserted at 2 off its place,
// leaving the new slide at 5.
void tst_LmThumbnailList::insertSortsAndRenumbers()
{
    ListFixture f(5);
    f.presentation.insertSlide(2);
    f.presentation.insertSlide(4);
    QList<int> insertedAt;
    connect(f.list->model(), &QAbstractItemModel::rowsInserted, f.list,
            [&](const QModelIndex &, int first, int) { insertedAt << first; });
    f.list->slotPresentationChanged(1, {4, 2});
    QCOMPARE(insertedAt, QList<int>({2, 4}));
    QCOMPARE(f.list->count(), 7);
    // The current row becomes 4, the last inserted in ascending order, not the first row listed.
    QCOMPARE(f.list->currentRow(), 4);
    // Inserted rows stay selected together, the last one current.
    QCOMPARE(f.list->getSelections(), QVector<int>({2, 4}));
    QCOMPARE(f.numbers(), f.expectedNumbers());
    QCOMPARE(f.shownIds(), f.presentation.ids());
    // A new row gets the scale-1 size of 164 by 88.
    QCOMPARE(f.list->item(2)->sizeHint(), QSize(164, 88));
}

// An insert report with no rows changes neither the count nor the current row, but it still moves
// keyboard focus from the editor to the list.
void tst_LmThumbnailList::insertNothingStillTakesFocus()
{
    ListFixture f(3);
    QVERIFY(f.show());
    f.list->setCurrentRow(1);
    f.editor->setFocus();
    QTRY_VERIFY(f.editor->hasFocus());
    f.list->slotPresentationChanged(1, {});
    QCOMPARE(f.list->count(), 3);
    QCOMPARE(f.list->currentRow(), 1);
    QTRY_VERIFY(f.list->hasFocus());
}

// The host removed slides 3 and 1 and reports {1, 3}. The rows go in descending order, 3 then 1,
// so the lower index stays valid. isRemove() is true during each removal and false afterwards.
void tst_LmThumbnailList::removeDescendingWithFlag()
{
    ListFixture f(5);
    QList<QPair<int, bool>> removals;
    connect(f.list->model(), &QAbstractItemModel::rowsAboutToBeRemoved, f.list,
            [&](const QModelIndex &, int first, int) { removals << qMakePair(first, f.list->isRemove()); });
    f.presentation.removeSlide(3);
    f.presentation.removeSlide(1);
    QPointer<ThumbnailItem> removedRow = f.list->thumbnailAt(3);
    f.list->slotPresentationChanged(2, {1, 3});
    QCOMPARE(removals, (QList<QPair<int, bool>>{{3, true}, {1, true}}));
    QVERIFY(!f.list->isRemove());
    QCOMPARE(f.list->count(), 3);
    QCOMPARE(f.numbers(), f.expectedNumbers());
    QCOMPARE(f.shownIds(), f.presentation.ids());
    QCOMPARE(f.list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QTRY_VERIFY(removedRow.isNull()); // the row's widget goes with the row
}

void tst_LmThumbnailList::rearrangeRebindsEveryRow()
{
    ListFixture f(6);
    QSignalSpy current(f.list, &LmThumbnailList::currentChanged);
    QPointer<ThumbnailItem> firstRow = f.list->thumbnailAt(0);
    // The host moved slides 1 and 2 to the end, then reports the new rows.
    f.presentation.applyMove({1, 2}, 6);
    // With slides 1 and 2 moved to the end, they land at rows 4 and 5; the report lists them as
    // {5, 4}.
    f.list->slotPresentationChanged(0, {5, 4});
    QCOMPARE(f.list->currentRow(), 4);
    // The moved rows stay selected, the first one current.
    QCOMPARE(f.list->getSelections(), QVector<int>({4, 5}));
    QVERIFY(current.count() >= 1);
    QCOMPARE(current.last().at(0).toInt(), 4);
    QCOMPARE(f.shownIds(), f.presentation.ids());
    QCOMPARE(f.numbers(), f.expectedNumbers());
    // Rebinding keeps the row widgets themselves.
    QTest::qWait(10);
    QVERIFY(firstRow);
    QCOMPARE(f.list->thumbnailAt(0), firstRow.data());
    // disp is rebound to the new row index.
    QCOMPARE(f.list->thumbnailAt(4)->canvas()->property("disp").toInt(), 4);
}

// Type 7 is not handled: the count, the current row and currentChanged all stay as they were.
void tst_LmThumbnailList::unknownTypeChangesNothing()
{
    ListFixture f(3);
    f.list->setCurrentRow(2);
    QSignalSpy current(f.list, &LmThumbnailList::currentChanged);
    f.list->slotPresentationChanged(7, {2, 0});
    QCOMPARE(f.list->count(), 3);
    QCOMPARE(f.list->currentRow(), 2);
    QCOMPARE(current.count(), 0);
}

// Only the exact texts EFFECT_NO and ID_SLIDE_EFFECT_NO count as no effect; an empty text shows
// the mark like any real effect.
void tst_LmThumbnailList::effectMarks_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<bool>("marked");
    QTest::newRow("EFFECT_NO") << "EFFECT_NO" << false;
    QTest::newRow("ID_SLIDE_EFFECT_NO") << "ID_SLIDE_EFFECT_NO" << false;
    QTest::newRow("empty text") << "" << true;
    QTest::newRow("a real effect") << "ID_SLIDE_EFFECT_FADE" << true;
}

void tst_LmThumbnailList::effectMarks()
{
    QFETCH(QString, effect);
    QFETCH(bool, marked);
    ListFixture f(3);
    f.presentation.slide(1)->effect = effect;
    // Type 3 refreshes the effect of the listed rows only.
    f.list->slotPresentationChanged(3, {1});
    ThumbnailItem *item = f.list->thumbnailAt(1);
    QCOMPARE(item->hasEffect(), marked);
    auto *mark = item->findChild<QLabel *>("m_effect");
    const QPixmap shown = mark->pixmap(Qt::ReturnByValue);
    QCOMPARE(!shown.isNull(), marked);
    if (marked)
        QCOMPARE(shown.height(), 14);
    // The other rows were not asked.
    QCOMPARE(f.list->thumbnailAt(0)->hasEffect(), false);

    // refreshEffect decides the same way after the host changes its mind.
    f.presentation.slide(1)->effect = marked ? "EFFECT_NO" : "ID_SLIDE_EFFECT_WIPE";
    item->refreshEffect();
    QCOMPARE(item->hasEffect(), !marked);
}

// Rows 5 and -1 do not exist in a two-row list; they are passed over, and row 0 is still
// refreshed.
void tst_LmThumbnailList::effectOfMissingRowIsSkipped()
{
    ListFixture f(2);
    f.presentation.slide(0)->effect = "ID_SLIDE_EFFECT_FADE";
    f.list->slotPresentationChanged(3, {0, 5, -1});
    QVERIFY(f.list->thumbnailAt(0)->hasEffect());
    QCOMPARE(f.list->count(), 2);
}

void tst_LmThumbnailList::currentRowReportsButNeverMinusOne()
{
    ListFixture f(3);
    QSignalSpy current(f.list, &LmThumbnailList::currentChanged);
    f.list->setCurrentRow(2);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 2);
    f.list->setPresentation(nullptr); // clears the rows: current row becomes -1
    QCOMPARE(f.list->count(), 0);
    QCOMPARE(current.count(), 1);
}

// destination is the index expected in the move the list asks the host for. In the own-place row,
// -1 is expected as the destination of a request that moves nothing; -2 means no request at all.
void tst_LmThumbnailList::dragAndDropMovesSlides_data()
{
    QTest::addColumn<QVector<int>>("dragged");
    QTest::addColumn<int>("targetRow");
    QTest::addColumn<QString>("where"); // on the target row: its top edge, its centre or its bottom edge
    QTest::addColumn<int>("destination");
    QTest::addColumn<QStringList>("orderAfter");
    // S2 dropped on the top edge of row 4 asks for destination 4 and ends between S4 and S5.
    QTest::newRow("one slide down") << QVector<int>{1} << 4 << "top edge" << 4
                                    << QStringList({"S1", "S3", "S4", "S2", "S5", "S6"});
    QTest::newRow("two slides up") << QVector<int>{3, 4} << 1 << "top edge" << 1
                                   << QStringList({"S1", "S4", "S5", "S2", "S3", "S6"});
    // Letting go in the gap between its neighbour and itself is a drop that moves nothing.
    QTest::newRow("back onto its own place") << QVector<int>{2} << 1 << "bottom edge" << -1
                                             << QStringList({"S1", "S2", "S3", "S4", "S5", "S6"});
    // Over its own picture Qt refuses the drop: no drop, no call.
    QTest::newRow("over its own picture") << QVector<int>{2} << 2 << "centre" << -2
                                          << QStringList({"S1", "S2", "S3", "S4", "S5", "S6"});
}

void tst_LmThumbnailList::dragAndDropMovesSlides()
{
    QFETCH(QVector<int>, dragged);
    QFETCH(int, targetRow);
    QFETCH(QString, where);
    QFETCH(int, destination);
    QFETCH(QStringList, orderAfter);

    ListFixture f(6);
    QVERIFY(f.show());
    // Select the rows to drag with ctrl-clicks on their pictures.
    QTest::mouseClick(f.list->thumbnailAt(dragged.first())->canvas(), Qt::LeftButton);
    for (int i = 1; i < dragged.size(); ++i)
        QTest::mouseClick(f.list->thumbnailAt(dragged.at(i))->canvas(), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(f.list->getSelections(), dragged);

    const QRect target = f.list->visualItemRect(f.list->item(targetRow));
    // A point one pixel inside the top edge, at the centre, or one pixel inside the bottom edge
    // places the drop above, on or below the target row.
    const QPoint dropAt = where == "top edge"  ? QPoint(target.center().x(), target.top() + 1)
                        : where == "centre" ? target.center()
                                            : QPoint(target.center().x(), target.bottom() - 1);

    const QPoint start = f.list->visualItemRect(f.list->item(dragged.first())).center();
    dragAndDrop(f.list->viewport(), start, dropAt);
    QCOMPARE(f.list->count(), 6);

    // In the -2 row no move was requested and the rows stay as they were.
    if (destination == -2) {
        QCOMPARE(f.presentation.moves.size(), 0);
        QCOMPARE(f.shownIds(), orderAfter);
        return;
    }
    QCOMPARE(f.presentation.moves.size(), 1);
    QCOMPARE(f.presentation.moves.first().first, dragged);
    QCOMPARE(f.presentation.moves.first().second, destination);

    // The host applies the move and reports it; the list follows.
    f.presentation.applyMove(dragged, destination);
    QCOMPARE(f.presentation.ids(), orderAfter);
    QVector<int> newRows;
    // Each dragged slide's new row is found by its id in the expected order, S(n+1) for old row n;
    // in the own-place row this gives back row 2.
    for (int i = 0; i < dragged.size(); ++i)
        newRows << orderAfter.indexOf(QStringLiteral("S%1").arg(dragged.at(i) + 1));
    f.list->slotPresentationChanged(0, newRows);
    QCOMPARE(f.shownIds(), orderAfter);
    QCOMPARE(f.numbers(), f.expectedNumbers());
    // The current row follows the first dragged slide.
    QCOMPARE(f.list->currentRow(), newRows.first());
}

// addScale scales the thumbnail height only, so widths stay 164 and 114 at scale 1. For 4:3, 68 ×
// 1.3333 + 20 gives 110 and 64 × 1.3333 gives 85. At scale 1.5 the same steps give 156 and 128,
// with a width of 171. Any addScale other than 1 expects a draw range one unit wider and taller
// than the page.
void tst_LmThumbnailList::addScaleSizes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<float>("addScale");
    QTest::addColumn<QSize>("row");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QRectF>("drawRange");
    const QRectF page(0, 0, 1600, 900);
    const QRectF widened(0, 0, 1601, 901);
    QTest::newRow("16:9") << 1.0 << 1.0f << QSize(164, 88) << QSize(114, 64) << page;
    QTest::newRow("4:3") << 1.0 << 1.3333334f << QSize(164, 110) << QSize(114, 85) << widened;
    QTest::newRow("16:10") << 1.0 << 1.12f << QSize(164, 96) << QSize(114, 71) << widened;
    QTest::newRow("4:3 at 1.5") << 1.5 << 1.3333334f << QSize(246, 156) << QSize(171, 128) << widened;
}

void tst_LmThumbnailList::addScaleSizes()
{
    QFETCH(double, scale);
    QFETCH(float, addScale);
    QFETCH(QSize, row);
    QFETCH(QSize, canvas);
    QFETCH(QRectF, drawRange);
    ListFixture f(3, scale);
    f.list->setAddScale(addScale);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(f.list->item(r)->sizeHint(), row);
        QCOMPARE(f.list->thumbnailAt(r)->size(), row);
        QCOMPARE(f.list->thumbnailAt(r)->canvas()->size(), canvas);
        QCOMPARE(f.list->thumbnailAt(r)->canvas()->drawRange(), drawRange);
    }
    // New rows take the new height too.
    f.presentation.insertSlide(3);
    f.list->slotPresentationChanged(1, {3});
    QCOMPARE(f.list->item(3)->sizeHint(), row);
    QCOMPARE(f.list->thumbnailAt(3)->canvas()->size(), canvas);
}

// Setting addScale to its present value of 1 leaves the size at 164 by 88, but it still scrolls
// the current row 25 back into view.
void tst_LmThumbnailList::sameAddScaleOnlyScrolls()
{
    ListFixture f(30);
    QVERIFY(f.show());
    f.list->setCurrentRow(25);
    f.list->scrollToTop();
    // Precondition: row 25 is out of view after scrolling to the top.
    QVERIFY(!f.list->getCurrent().contains(25));
    f.list->setAddScale(1.0f);
    QCOMPARE(f.list->item(25)->sizeHint(), QSize(164, 88));
    QVERIFY(f.list->viewport()->rect().intersects(f.list->visualItemRect(f.list->item(25))));
}

// getCurrent returns consecutive rows starting at the first visible one; with 30 rows they do not
// all fit.
void tst_LmThumbnailList::queries()
{
    ListFixture f(30);
    QVERIFY(f.show());
    f.list->scrollToTop();
    const QVector<int> visible = f.list->getCurrent();
    QVERIFY(!visible.isEmpty());
    QCOMPARE(visible.first(), 0);
    for (int i = 1; i < visible.size(); ++i)
        QCOMPARE(visible.at(i), visible.at(i - 1) + 1);
    QVERIFY(visible.size() < 30);
    // Every row intersecting the list's rect is listed; the next is not visible.
    const int last = visible.last();
    QVERIFY(!f.list->visualItemRect(f.list->item(last + 1)).intersects(f.list->rect()));

    f.list->scrollToItem(f.list->item(20), QAbstractItemView::PositionAtTop);
    QCOMPARE(f.list->getCurrent().first(), 20);

    // A list never given a presentation returns empty vectors from both queries.
    LmThumbnailList empty;
    QCOMPARE(empty.getCurrent(), QVector<int>());
    QCOMPARE(empty.getSelections(), QVector<int>());
}

// When the list handles focus loss, moving the focus away collapses the selection to the current
// row 3; otherwise the three-row selection survives. The current row stays 3 either way.
void tst_LmThumbnailList::focusOut_data()
{
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QVector<int>>("selectionAfter");
    QTest::newRow("handled collapses to the current row") << true << QVector<int>{3};
    QTest::newRow("not handled keeps the multi-selection") << false << QVector<int>{1, 2, 3};
}

void tst_LmThumbnailList::focusOut()
{
    QFETCH(bool, handled);
    QFETCH(QVector<int>, selectionAfter);
    ListFixture f(5);
    QVERIFY(f.show());
    f.list->setFocus();
    QTRY_VERIFY(f.list->hasFocus());
    f.list->setCurrentRow(1);
    f.list->setCurrentRow(2, QItemSelectionModel::Select);
    f.list->setCurrentRow(3, QItemSelectionModel::Select);
    QCOMPARE(f.list->getSelections(), QVector<int>({1, 2, 3}));
    f.list->setNeedHandlerLoseFoucs(handled);
    f.editor->setFocus();
    QTRY_VERIFY(f.editor->hasFocus());
    QCOMPARE(f.list->getSelections(), selectionAfter);
    QCOMPARE(f.list->currentRow(), 3);
}

// Setting the same presentation again keeps the four rows. A different one leaves the list with 0
// rows even though it has two slides, and getPresentation reports the new one.
void tst_LmThumbnailList::samePresentationKeepsRows()
{
    ListFixture f(4);
    f.list->setPresentation(&f.presentation);
    QCOMPARE(f.list->count(), 4);
    FakePresentation other(2);
    f.list->setPresentation(&other);
    QCOMPARE(f.list->count(), 0);
    QCOMPARE(f.list->getPresentation(), &other);
}

QTEST_MAIN(tst_LmThumbnailList)
#include "tst_lmthumbnaillist.moc"
