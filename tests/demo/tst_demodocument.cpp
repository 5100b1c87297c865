/*
 * Tests how DemoDocument reorders, inserts and takes slides, and when it reports them. Each test
 * builds a sample presentation and records the document's signals with QSignalSpy. It then reads
 * the order back as lesson page numbers. A presentationChanged notice carries a type and a list of
 * rows: 0 after a move, 1 after an insert and 2 after a take. The move notice is posted rather
 * than sent during the call, and building a page that is not yet built emits slideBuilt with that
 * slide.
 */
#include "demodocument.h"
#include "demoslide.h"
#include "qmlwarningguard.h"
#include "samplepresentation.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Lets QVector<int> be held in a QVariant, which the QFETCH columns and the spy's recorded
// arguments need.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Maps each slide, in document order, to its lesson page, so an untouched six-page sample reads
// {1, 2, 3, 4, 5, 6}.
QVector<int> pagesOf(const DemoDocument &document)
{
    QVector<int> numbers;
    for (DemoSlide *slide : document.slides())
        numbers.append(slide->lessonPage());
    return numbers;
}

// The notices `spy` recorded, as "type:rows" texts.
QStringList notices(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &notice : spy) {
        QStringList rows;
        // Argument 0 of a notice is its type and argument 1 its rows, so type 1 with rows {2, 3,
        // 4} becomes "1:2,3,4".
        for (int row : notice.at(1).value<QVector<int>>())
            rows << QString::number(row);
        texts << QStringLiteral("%1:%2").arg(notice.at(0).toInt()).arg(rows.join(QLatin1Char(',')));
    }
    return texts;
}

} // namespace

class tst_DemoDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void moveSlides_data();
    void moveSlides();
    void insertingSeveralPagesIsOneNotice();
    void takenSlidesLiveOn();
    void builtSlidesAreReported();
};

void tst_DemoDocument::initTestCase()
{
    QmlWarningGuard::install();
    // Registered so the spies can record signal arguments of these types.
    qRegisterMetaType<QVector<int>>();
    qRegisterMetaType<DemoSlide *>();
}

void tst_DemoDocument::moveSlides_data()
{
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QVector<int>>("order");
    QTest::addColumn<QVector<int>>("selected");

    // Destinations count the rows as they stood before the move.
    QTest::newRow("one page down") << QVector<int>{1} << 4 << QVector<int>{1, 3, 4, 2, 5, 6} << QVector<int>{3};
    // Row 4 (page 5) dropped before old row 1 lands at row 1, which pushes pages 2 to 4 down one
    // row. In "several pages down", pages 1 and 3 go before old row 5 (page 6), giving 2,4,5,1,3,6
    // with the moved pages at rows 3 and 4.
    QTest::newRow("one page up") << QVector<int>{4} << 1 << QVector<int>{1, 5, 2, 3, 4, 6} << QVector<int>{1};
    QTest::newRow("one page to the end") << QVector<int>{0} << 6 << QVector<int>{2, 3, 4, 5, 6, 1} << QVector<int>{5};
    QTest::newRow("several pages down") << QVector<int>{0, 2} << 5 << QVector<int>{2, 4, 5, 1, 3, 6}
                                        << QVector<int>{3, 4};
    QTest::newRow("several pages up") << QVector<int>{3, 5} << 1 << QVector<int>{1, 4, 6, 2, 3, 5}
                                      << QVector<int>{1, 2};
    // A destination of -1 leaves the order as it was, yet a notice still arrives and reselects the
    // original row.
    QTest::newRow("a drop that moved nothing") << QVector<int>{2} << -1 << QVector<int>{1, 2, 3, 4, 5, 6}
                                               << QVector<int>{2};
}

void tst_DemoDocument::moveSlides()
{
    QFETCH(QVector<int>, rows);
    QFETCH(int, destination);
    DemoDocument document;
    SamplePresentation::build(&document, 6, 0);
    QSignalSpy spy(&document, &DemoDocument::presentationChanged);

    document.moveSlides(rows, destination);

    QTEST(pagesOf(document), "order");
    // The navigator that called is still inside its drop handling.
    QCOMPARE(spy.count(), 0);
    // QTRY_COMPARE runs the event loop until the posted notice is delivered.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toInt(), 0);
    QTEST(spy.first().at(1).value<QVector<int>>(), "selected");
}

void tst_DemoDocument::insertingSeveralPagesIsOneNotice()
{
    DemoDocument document;
    SamplePresentation::build(&document, 4, 0);
    QSignalSpy spy(&document, &DemoDocument::presentationChanged);
    QVector<DemoSlide *> slides;
    for (int page : {7, 8, 9}) {
        // createSlide does not place the slide in the document, since the result holds only 4 + 3
        // pages.
        slides.append(document.createSlide());
        slides.last()->setLessonPage(page);
    }

    // The rows are the positions the new slides take in the final order, so pages 7 to 9 sit at
    // rows 2 to 4.
    document.insertSlides({2, 3, 4}, slides);

    QCOMPARE(pagesOf(document), (QVector<int>{1, 2, 7, 8, 9, 3, 4}));
    QCOMPARE(notices(spy), QStringList{"1:2,3,4"});
}

void tst_DemoDocument::takenSlidesLiveOn()
{
    DemoDocument document;
    SamplePresentation::build(&document, 5, 0);
    QSignalSpy spy(&document, &DemoDocument::presentationChanged);
    const QPointer<DemoSlide> second = document.slide(1);

    // The rows may come unsorted. The notice lists them in ascending order, and the taken slides
    // come back in that order, so the slide from row 1 is first.
    const QVector<DemoSlide *> taken = document.takeSlides({3, 1});
    // Flushes any deleteLater, so the QPointer would be null if the document had scheduled the
    // taken slide for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(pagesOf(document), (QVector<int>{1, 3, 5}));
    QCOMPARE(notices(spy), QStringList{"2:1,3"});
    // Handed over, not deleted: an undo puts the same slides back.
    QVERIFY(second);
    QCOMPARE(taken.size(), 2);
    QCOMPARE(taken.first(), second.data());
    // Reinserting at the rows they left, 1 and 3, restores the original order.
    document.insertSlides({1, 3}, taken);
    QCOMPARE(pagesOf(document), (QVector<int>{1, 2, 3, 4, 5}));
}

void tst_DemoDocument::builtSlidesAreReported()
{
    DemoDocument document;
    SamplePresentation::build(&document, 3, 1);
    QSignalSpy spy(&document, &DemoDocument::slideBuilt);

    // With these build arguments slide 0 is already built, so no signal is emitted. Slide 2 is
    // built only here, which emits slideBuilt once and gives it items.
    SamplePresentation::ensureBuilt(document.slide(0));
    QCOMPARE(spy.count(), 0);
    SamplePresentation::ensureBuilt(document.slide(2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).value<DemoSlide *>(), document.slide(2));
    QVERIFY(!document.slide(2)->items().isEmpty());
}

QTEST_MAIN(tst_DemoDocument)
#include "tst_demodocument.moc"
