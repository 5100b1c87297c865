/*
 * Checks the demo canvas on documents made by SamplePresentation. A page that has not been built
 * yet is built when the canvas shows it and reported through slideBuilt. Selecting items changes
 * what the editing canvas draws, but not a page export, a navigator thumbnail or the teaching view
 * of the same page. Pictures are compared pixel for pixel after a forced repaint.
 */
#include "democanvas.h"
#include "demodocument.h"
#include "demoslide.h"
#include "lmthumbnailcanvas.h"
#include "qmlwarningguard.h"
#include "samplepresentation.h"
#include "teachingview.h"

#include <QGraphicsItem>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

void selectAll(DemoSlide *slide, bool selected)
{
    // Only items flagged selectable are touched; other items keep their state.
    for (QGraphicsItem *item : slide->items()) {
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            item->setSelected(selected);
    }
}

QImage grabViewport(QGraphicsView *view)
{
    // repaint draws at once, so the grab shows the current state rather than an update still
    // waiting in the queue.
    view->viewport()->repaint();
    return view->viewport()->grab().toImage();
}

} // namespace

class tst_DemoCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsAPageBuiltFirst();
    void showsTheSelectionItself();
    void selectionStaysOnTheCanvas_data();
    void selectionStaysOnTheCanvas();
};

void tst_DemoCanvas::initTestCase()
{
    QmlWarningGuard::install();
    qRegisterMetaType<DemoSlide *>();
}

void tst_DemoCanvas::showsAPageBuiltFirst()
{
    DemoDocument document;
    // Five pages with only one built at first, so page 3 is still unbuilt when it is shown.
    SamplePresentation::build(&document, 5, 1);
    DemoCanvas canvas(&document);
    // The spy is made after the build, so it counts only the build that showSlide causes.
    QSignalSpy built(&document, &DemoDocument::slideBuilt);

    canvas.showSlide(3);

    QCOMPARE(canvas.currentSlide(), document.slide(3));
    QVERIFY(document.slide(3)->isLoaded());
    QVERIFY(!document.slide(3)->items().isEmpty());
    // Reported, so the navigator's row stops waiting for it too.
    QCOMPARE(built.count(), 1);
}

void tst_DemoCanvas::showsTheSelectionItself()
{
    DemoDocument document;
    SamplePresentation::build(&document, 2);
    DemoCanvas canvas(&document);
    canvas.resize(800, 500);
    canvas.showSlide(1);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    const QImage plain = grabViewport(&canvas);

    selectAll(document.slide(1), true);

    // The editing canvas draws the selection itself, so this grab must differ from the plain one.
    QVERIFY(grabViewport(&canvas) != plain);
}

void tst_DemoCanvas::selectionStaysOnTheCanvas_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("an exported image") << "export";
    QTest::newRow("a navigator thumbnail") << "thumbnail";
    QTest::newRow("the teaching view") << "teaching";
}

void tst_DemoCanvas::selectionStaysOnTheCanvas()
{
    QFETCH(QString, where);
    DemoDocument document;
    SamplePresentation::build(&document, 3);
    DemoSlide *slide = document.slide(1);
    // The page is open for editing on the canvas at the same time.
    DemoCanvas canvas(&document);
    canvas.showSlide(1);

    std::function<QImage()> picture;
    // owner is declared before view, so the unique_ptr deletes the teaching view before its parent
    // goes.
    QWidget owner;
    std::unique_ptr<QGraphicsView> view;
    if (where == QLatin1String("export")) {
        // The export draws the page image directly, with no window involved.
        picture = [&] { return slide->pageImage(document.getPageRect()); };
    } else {
        if (where == QLatin1String("thumbnail")) {
            auto *thumbnail = new LmThumbnailCanvas();
            // The thumbnail shows the same slide scene that is open on the canvas.
            thumbnail->attachScene(slide);
            thumbnail->resize(320, 180);
            view.reset(thumbnail);
        } else {
            view.reset(new TeachingView(&document, 1, &owner));
            view->resize(800, 450);
        }
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        picture = [&] { return grabViewport(view.get()); };
    }
    // The first drawing of large text fills the glyph cache and comes out
    // a shade different from the ones after it.
    picture();
    const QImage plain = picture();

    selectAll(slide, true);

    // With every item selected, each picture must match the one taken before.
    QCOMPARE(picture(), plain);
}

QTEST_MAIN(tst_DemoCanvas)
#include "tst_democanvas.moc"
