/*
 * Tests DemoLessonFile. A lesson saved to a file and loaded again must keep its title, frame
 * proportion, page count and the description of every item. Serializing the loaded lesson must
 * give the same bytes as serializing the saved one. Deserializing drops items of unknown kinds but
 * keeps the rest. Input that is not a lesson is refused with an error and adds no pages. contentOf
 * reduces a lesson to one JSON value, so two lessons compare with a single QCOMPARE.
 */
#include "demobasicitems.h"
#include "demodocument.h"
#include "demolessonfile.h"
#include "demoslide.h"
#include "demostrokes.h"
#include "qmlwarningguard.h"
#include "samplepresentation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every page's items as their descriptions: what a lesson is, in one value.
QJsonArray contentOf(DemoDocument &document)
{
    QJsonArray pages;
    for (DemoSlide *slide : document.slides()) {
        // Builds any page still unbuilt first; otherwise its items would be missing and a sample
        // lesson would look empty.
        SamplePresentation::ensureBuilt(slide);
        QJsonArray items;
        for (QGraphicsItem *item : slide->topLevelItems()) {
            // Items that are not lesson items are left out of the comparison.
            if (const DemoLessonItem *lessonItem = DemoLessonItem::of(item))
                items.append(lessonItem->toJson());
        }
        pages.append(QJsonObject{{"effect", slide->getTransitionEffect()}, {"items", items}});
    }
    return pages;
}

// A page of ink: strokes of three pens, a stamp and a picture.
void addInkPage(DemoDocument &document)
{
    DemoSlide *slide = document.appendSlide();
    // One stroke per tool kind, each with its own colour, a width of 3 to 5 and a row of its own,
    // so a mix-up between pens would show in the JSON.
    const QStringList tools = {"ID_ITEM_STROKE_CHALK", "ID_ITEM_STROKE_BRUSH", "ID_ITEM_GEOMETRY_FREEHAND"};
    for (int i = 0; i < tools.size(); ++i) {
        auto *stroke = new DemoStrokeItem(tools.at(i), QColor(20 * i, 90, 200), 3 + i);
        stroke->setPos(100, 100 + 120 * i);
        stroke->setPoints(QPolygonF({{0, 0}, {40, 30}, {90, -10}, {160, 20}}));
        slide->addItem(stroke);
    }
    auto *stamp = new DemoStampItem(Qt::red, 80);
    stamp->setPos(700, 500);
    slide->addItem(stamp);
    QPixmap pixels(24, 16);
    pixels.fill(QColor(10, 120, 60));
    auto *picture = new DemoPictureItem(pixels);
    picture->setPos(300, 40);
    // The scale of 2.5 checks that a picture keeps more than its position.
    picture->setScale(2.5);
    slide->addItem(picture);
}

} // namespace

class tst_DemoLessonFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void roundTrip_data();
    void roundTrip();
    void unknownKindsAreLeftOut();
    void refusesWhatIsNoLesson_data();
    void refusesWhatIsNoLesson();
};

void tst_DemoLessonFile::roundTrip_data()
{
    QTest::addColumn<int>("samplePages");
    QTest::addColumn<bool>("inkPage");
    QTest::addColumn<QString>("proportion");
    QTest::newRow("sample lesson, pages still to build") << 12 << false << "16:9";
    QTest::newRow("ink and a picture, 4:3") << 1 << true << "4:3";
}

void tst_DemoLessonFile::roundTrip()
{
    QFETCH(int, samplePages);
    QFETCH(bool, inkPage);
    QFETCH(QString, proportion);
    DemoDocument saved;
    saved.setFrameProportion(proportion);
    SamplePresentation::build(&saved, samplePages, 3);
    if (inkPage)
        addInkPage(saved);

    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.qsl");
    QString error;
    QVERIFY2(DemoLessonFile::save(&saved, path, &error), qPrintable(error));
    DemoDocument opened;
    QVERIFY2(DemoLessonFile::load(path, &opened, &error), qPrintable(error));

    QCOMPARE(opened.title(), saved.title());
    QCOMPARE(opened.getFrameProportion(), proportion);
    QCOMPARE(opened.getSlideCount(), saved.getSlideCount());
    const QJsonArray before = contentOf(saved);
    // Guards against two empty lessons passing the comparison: the first page must hold more than
    // two items.
    QVERIFY(before.at(0).toObject().value("items").toArray().size() > 2);
    QCOMPARE(contentOf(opened), before);
    // The same lesson writes the same file again.
    QCOMPARE(DemoLessonFile::serialize(&opened), DemoLessonFile::serialize(&saved));
}

void tst_DemoLessonFile::unknownKindsAreLeftOut()
{
    const QJsonObject rect = DemoRectItem(QRectF(0, 0, 50, 40)).toJson();
    // A newer version number and an unknown kind still load. The hologram is dropped and the
    // rectangle kept, so the page holds exactly one item.
    const QJsonObject lesson{{"format", "quillspan-lesson"},
                             {"version", 7},
                             {"title", "From a newer demo"},
                             {"pages", QJsonArray{QJsonObject{{"items", QJsonArray{QJsonObject{{"kind", "hologram"}}, rect}}}}}};
    DemoDocument document;
    QVERIFY(DemoLessonFile::deserialize(QJsonDocument(lesson).toJson(), &document));
    QCOMPARE(document.getSlideCount(), 1);
    QCOMPARE(document.slide(0)->topLevelItems().size(), 1);
    QCOMPARE(DemoLessonItem::of(document.slide(0)->topLevelItems().first())->toJson(), rect);
}

void tst_DemoLessonFile::refusesWhatIsNoLesson_data()
{
    QTest::addColumn<QByteArray>("content");
    // Four refusals: bytes that are not JSON, another format name, a lesson with an empty page
    // list, and empty input.
    QTest::newRow("not JSON") << QByteArray("PK\x03\x04 a zip file");
    QTest::newRow("another format") << QByteArray(R"({"format":"slides","pages":[{}]})");
    QTest::newRow("no pages") << QByteArray(R"({"format":"quillspan-lesson","version":1,"pages":[]})");
    QTest::newRow("empty") << QByteArray();
}

void tst_DemoLessonFile::refusesWhatIsNoLesson()
{
    QFETCH(QByteArray, content);
    DemoDocument document;
    QString error;
    QVERIFY(!DemoLessonFile::deserialize(content, &document, &error));
    QVERIFY(!error.isEmpty());
    // A refused input leaves the document without pages.
    QCOMPARE(document.getSlideCount(), 0);
}

QTEST_MAIN(tst_DemoLessonFile)
#include "tst_demolessonfile.moc"
