/*
 * Tests the page commands (cut, copy, paste, delete, new page, the four moves, drop and the
 * transition toggle) by running them by id through a command registry on a sample lesson. Each
 * test builds a Commands fixture, sets its `selection` and any action properties such as "cur",
 * runs a command, then checks the result. The checks cover lesson page numbers, transition
 * effects, slide identity, notices caught by signal spies and the undo history count.
 * DemoSlideCommands reads the selection through a callback, so a test can change the selection
 * between two commands without touching the commands object.
 */
#include "democanvas.h"
#include "democlipboard.h"
#include "democommandregistry.h"
#include "demodocument.h"
#include "demoslide.h"
#include "demoslidecommands.h"
#include "qmlwarningguard.h"
#include "samplepresentation.h"

#include <QAction>
#include <QClipboard>
#include <QGraphicsItem>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// Needed so these types can be test-table columns, QFETCH targets and QVariant payloads, as in
// noticeSizes' value<QVector<int>>().
Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(DemoNavigatorKind)

namespace {

// The page commands on a sample lesson, with a selection the test sets, as
// the window wires them.
struct Commands
{
    // `builtPages` goes straight to SamplePresentation::build; cutPagesComeBackOnPaste expects a
    // page to be loaded exactly when it is negative, as with the default -1. Showing slide 0 gives
    // the canvas a current page from the start.
    explicit Commands(int pages, int builtPages = -1)
    {
        SamplePresentation::build(&document, pages, builtPages);
        canvas.showSlide(0);
    }

    // Commands are reached only through the registry by their string id, the same way a menu entry
    // reaches them.
    void run(const char *id) { registry.command(QString::fromLatin1(id))->execute(); }
    void setProperty(const char *id, const char *name, const QVariant &value)
    {
        // Sets a dynamic property on the command's QAction; the command reads it when it runs,
        // e.g. "cur" to choose the row a paste or new page goes after.
        registry.command(QString::fromLatin1(id))->getQAction()->setProperty(name, value);
    }

    // Lesson page numbers in row order give a compact fingerprint of page order, e.g. {1, 2, 4, 6}
    // after deleting pages 3 and 5 of six.
    QVector<int> pages() const
    {
        QVector<int> numbers;
        for (DemoSlide *slide : document.slides())
            numbers.append(slide->lessonPage());
        return numbers;
    }

    QStringList effects() const
    {
        QStringList names;
        for (DemoSlide *slide : document.slides())
            names.append(slide->getTransitionEffect());
        return names;
    }

    // Members are built in declaration order: `canvas` takes &document, and `commands` takes
    // document, registry and canvas, so these must stay declared above it.
    DemoDocument document;
    DemoCommandRegistry registry;
    DemoCanvas canvas{&document};
    QVector<int> selection;
    // The lambda captures `this` and returns the vector by value each time it is called, so the
    // commands see whatever the test last assigned.
    DemoSlideCommands commands{&document, &registry, &canvas, [this] { return selection; }};
};

// Item positions in top-level order, compared before a cut and after the paste to show that moved
// items keep their places.
QList<QPointF> itemPositions(DemoSlide *slide)
{
    QList<QPointF> positions;
    for (QGraphicsItem *item : slide->topLevelItems())
        positions.append(item->pos());
    return positions;
}

// The notices of type `type` that `spy` recorded, as their row counts.
QVector<int> noticeSizes(const QSignalSpy &spy, int type)
{
    // Argument 0 of each notice is its type and argument 1 its rows; one type-1 notice with 240
    // rows yields {240}.
    QVector<int> sizes;
    for (const QList<QVariant> &notice : spy) {
        if (notice.at(0).toInt() == type)
            sizes.append(notice.at(1).value<QVector<int>>().size());
    }
    return sizes;
}

} // namespace

class tst_DemoSlideCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cutPagesComeBackOnPaste_data();
    void cutPagesComeBackOnPaste();
    void copiedPagesPasteFromEitherForm_data();
    void copiedPagesPasteFromEitherForm();
    void pastingManyPagesIsOneNotice_data();
    void pastingManyPagesIsOneNotice();
    void undoAndRedo_data();
    void undoAndRedo();
    void removedSlidesLiveOnInTheHistory();
    void aLessonKeepsOnePage_data();
    void aLessonKeepsOnePage();
    void pasteWithoutPagesSaysSo();
    void newPageIsBlank_data();
    void newPageIsBlank();
    void commandsActOnTheSelection();
};

void tst_DemoSlideCommands::initTestCase()
{
    // Registering QVector<int> lets QSignalSpy store the row lists carried by presentationChanged.
    QmlWarningGuard::install();
    qRegisterMetaType<QVector<int>>();
}

void tst_DemoSlideCommands::cutPagesComeBackOnPaste_data()
{
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<int>("builtPages");

    // With builtPages 2 and rows {5, 6}, the cut pages have never been loaded; the round trip must
    // keep them unloaded.
    QTest::newRow("one page") << QVector<int>{2} << -1;
    QTest::newRow("several pages") << QVector<int>{1, 3, 4} << -1;
    QTest::newRow("pages not built yet") << QVector<int>{5, 6} << 2;
}

void tst_DemoSlideCommands::cutPagesComeBackOnPaste()
{
    QFETCH(QVector<int>, rows);
    QFETCH(int, builtPages);
    Commands c(8, builtPages);
    // The teacher has moved something and set a transition on each page.
    QVector<int> lessonPages;
    QList<QList<QPointF>> positions;
    for (int row : rows) {
        DemoSlide *slide = c.document.slide(row);
        // Only a loaded page has items; moving its last item makes the paste prove it carries
        // positions rather than rebuilding from the lesson.
        if (slide->isLoaded())
            slide->topLevelItems().constLast()->moveBy(37, -21);
        slide->setTransitionEffect(QStringLiteral("ID_SLIDE_EFFECT_FADE"));
        lessonPages.append(slide->lessonPage());
        positions.append(itemPositions(slide));
    }
    c.selection = rows;

    c.run("ID_SLIDE_CUT");
    QCOMPARE(c.document.getSlideCount(), 8 - rows.size());
    // Flushing deferred deletions first means the paste cannot lean on any slide object the cut
    // scheduled for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With "cur" 0 the pages land after row 0, at rows 1 to n in selection order; e.g. cutting {1,
    // 3, 4} of 8 leaves 5, and pasting restores 8.
    c.setProperty("ID_SLIDE_PASTE", "cur", 0);
    c.run("ID_SLIDE_PASTE");

    QCOMPARE(c.document.getSlideCount(), 8);
    for (int i = 0; i < rows.size(); ++i) {
        DemoSlide *pasted = c.document.slide(1 + i);
        QCOMPARE(pasted->lessonPage(), lessonPages.at(i));
        QCOMPARE(pasted->getTransitionEffect(), QStringLiteral("ID_SLIDE_EFFECT_FADE"));
        QCOMPARE(pasted->isLoaded(), builtPages < 0);
        QCOMPARE(itemPositions(pasted), positions.at(i));
    }
}

void tst_DemoSlideCommands::copiedPagesPasteFromEitherForm_data()
{
    QTest::addColumn<DemoNavigatorKind>("copiedIn");
    QTest::addColumn<DemoNavigatorKind>("pastedIn");
    QTest::addColumn<QString>("textStart");

    // `textStart` is how the system clipboard text must begin in the pasting form: "{" for
    // on-demand and "vqzslide:{" for fully-loaded.
    QTest::newRow("on-demand to on-demand") << DemoNavigatorKind::OnDemand << DemoNavigatorKind::OnDemand << "{";
    QTest::newRow("on-demand to fully-loaded") << DemoNavigatorKind::OnDemand << DemoNavigatorKind::FullyLoaded
                                               << "vqzslide:{";
    QTest::newRow("fully-loaded to on-demand") << DemoNavigatorKind::FullyLoaded << DemoNavigatorKind::OnDemand
                                               << "{";
    QTest::newRow("fully-loaded to fully-loaded") << DemoNavigatorKind::FullyLoaded
                                                  << DemoNavigatorKind::FullyLoaded << "vqzslide:{";
}

void tst_DemoSlideCommands::copiedPagesPasteFromEitherForm()
{
    QFETCH(DemoNavigatorKind, copiedIn);
    QFETCH(DemoNavigatorKind, pastedIn);
    Commands c(4);
    c.commands.clipboard()->setForm(copiedIn);
    c.selection = {2};
    c.run("ID_SLIDE_COPY");

    // The navigator changes: the clipboard now speaks its language.
    c.commands.clipboard()->setForm(pastedIn);
    // Read after the form switch, so the clipboard text is expected in the pasting form whichever
    // form did the copy.
    const QString text = QGuiApplication::clipboard()->text();
    QFETCH(QString, textStart);
    QVERIFY2(text.startsWith(textStart), qPrintable(text.left(40)));
    QVERIFY(text.contains(DemoClipboard::type));

    // Four pages, copying row 2 (page 3) and pasting after row 3 (the last) gives {1, 2, 3, 4, 3}.
    c.setProperty("ID_SLIDE_PASTE", "cur", 3);
    c.run("ID_SLIDE_PASTE");
    QCOMPARE(c.pages(), (QVector<int>{1, 2, 3, 4, 3}));
}

void tst_DemoSlideCommands::pastingManyPagesIsOneNotice_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("240 pages") << 240;
    QTest::newRow("2000 pages") << 2000;
}

void tst_DemoSlideCommands::pastingManyPagesIsOneNotice()
{
    QFETCH(int, pages);
    // Only 8 pages are built, yet every row is selected and copied, so the paste must handle
    // mostly unloaded pages.
    Commands c(pages, 8);
    for (int row = 0; row < pages; ++row)
        c.selection.append(row);
    c.run("ID_SLIDE_COPY");
    // The spy is created after the copy, so it records only what the paste emits.
    QSignalSpy spy(&c.document, &DemoDocument::presentationChanged);

    c.setProperty("ID_SLIDE_PASTE", "cur", pages - 1);
    c.run("ID_SLIDE_PASTE");

    // Pasting after the last row doubles the count; exactly one notice, of type 1, must carry all
    // the pasted rows.
    QCOMPARE(c.document.getSlideCount(), 2 * pages);
    QCOMPARE(noticeSizes(spy, 1), QVector<int>{pages});
    QCOMPARE(spy.count(), 1);
}

void tst_DemoSlideCommands::undoAndRedo_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QVector<int>>("selection");
    QTest::addColumn<QVector<int>>("after");

    // Worked rows: the new page goes after row 0 as a blank page 0; the paste puts the copied
    // pages 4 and 5 after row 0; the drop moves rows 0 and 1 to row 4, giving {3, 4, 1, 2, 5}; the
    // toggle keeps the order, so only the effects change.
    QTest::newRow("new page") << "ID_LM_SLIDER_NEW_PAGE" << QVector<int>{1} << QVector<int>{1, 0, 2, 3, 4, 5};
    QTest::newRow("paste") << "ID_SLIDE_PASTE" << QVector<int>{1} << QVector<int>{1, 4, 5, 2, 3, 4, 5};
    QTest::newRow("cut") << "ID_SLIDE_CUT" << QVector<int>{1, 3} << QVector<int>{1, 3, 5};
    QTest::newRow("delete") << "ID_SLIDE_DELETE" << QVector<int>{0, 4} << QVector<int>{2, 3, 4};
    QTest::newRow("move down") << "ID_SLIDE_DOWN" << QVector<int>{1, 2} << QVector<int>{1, 4, 2, 3, 5};
    QTest::newRow("move up") << "ID_SLIDE_UP" << QVector<int>{3} << QVector<int>{1, 2, 4, 3, 5};
    QTest::newRow("move to the top") << "ID_SLIDE_TOP" << QVector<int>{2, 4} << QVector<int>{3, 5, 1, 2, 4};
    QTest::newRow("move to the bottom") << "ID_SLIDE_BOTTOM" << QVector<int>{0} << QVector<int>{2, 3, 4, 5, 1};
    QTest::newRow("drop") << "drop" << QVector<int>{0, 1} << QVector<int>{3, 4, 1, 2, 5};
    QTest::newRow("transition toggle") << "ID_SLIDE_EFFECT_TOGGLE" << QVector<int>{0, 2} << QVector<int>{1, 2, 3, 4, 5};
}

void tst_DemoSlideCommands::undoAndRedo()
{
    QFETCH(QString, step);
    QFETCH(QVector<int>, selection);
    Commands c(5);
    // Something to paste: pages 4 and 5.
    c.selection = {3, 4};
    // The copy comes first, and the history is still expected to hold one step afterwards, so
    // copying records nothing to undo.
    c.run("ID_SLIDE_COPY");
    c.selection = selection;
    // Slide pointers, not page numbers: undo and redo must bring back the very same objects.
    const QVector<DemoSlide *> before = c.document.slides();
    const QStringList effectsBefore = c.effects();
    c.setProperty("ID_LM_SLIDER_NEW_PAGE", "cur", 0);
    c.setProperty("ID_SLIDE_PASTE", "cur", 0);

    if (step == QLatin1String("drop"))
        c.commands.moveDropped(selection, 4);
    else
        c.run(step.toLatin1().constData());
    // Lets any queued work the command started finish before the result is read.
    QCoreApplication::processEvents();
    const QVector<DemoSlide *> after = c.document.slides();
    const QStringList effectsAfter = c.effects();
    QTEST(c.pages(), "after");
    // Either the slides or the effects must differ, since the transition toggle leaves the order
    // alone.
    QVERIFY(after != before || effectsAfter != effectsBefore);
    // A command over several rows is still one undo step.
    QCOMPARE(c.commands.history()->count(), 1);

    c.commands.undoAction()->trigger();
    QCOMPARE(c.document.slides(), before);
    QCOMPARE(c.effects(), effectsBefore);

    c.commands.redoAction()->trigger();
    QCOMPARE(c.document.slides(), after);
    QCOMPARE(c.effects(), effectsAfter);
}

void tst_DemoSlideCommands::removedSlidesLiveOnInTheHistory()
{
    Commands c(4);
    // A QPointer turns null when its slide is destroyed, which is how the test sees whether the
    // slide still exists.
    const QPointer<DemoSlide> removed = c.document.slide(2);
    c.selection = {2};

    c.run("ID_SLIDE_DELETE");
    // The slide survives the deferred deletions because the history still holds it; rowOf returns
    // -1 because it is no longer in the document.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(removed);
    QCOMPARE(c.document.rowOf(removed), -1);

    c.commands.undoAction()->trigger();
    QCOMPARE(c.document.slide(2), removed.data());

    // Forgotten with the history once it can no longer come back.
    c.commands.redoAction()->trigger();
    // After redo the slide is out of the document again; clearing the history lets it be destroyed
    // once deferred deletions run.
    c.commands.clearHistory();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removed);
}

void tst_DemoSlideCommands::aLessonKeepsOnePage_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("delete") << "ID_SLIDE_DELETE";
    QTest::newRow("cut") << "ID_SLIDE_CUT";
}

void tst_DemoSlideCommands::aLessonKeepsOnePage()
{
    QFETCH(QString, id);
    Commands c(3);
    QSignalSpy status(&c.commands, &DemoSlideCommands::status);
    // Selecting every page: the delete or cut must be refused, add no history step, and emit one
    // status naming the one-page rule.
    c.selection = {0, 1, 2};

    c.run(id.toLatin1().constData());

    QCOMPARE(c.document.getSlideCount(), 3);
    QCOMPARE(c.commands.history()->count(), 0);
    QCOMPARE(status.count(), 1);
    QVERIFY2(status.first().at(0).toString().contains(QLatin1String("at least one page")),
             qPrintable(status.first().at(0).toString()));
}

void tst_DemoSlideCommands::pasteWithoutPagesSaysSo()
{
    Commands c(3);
    // Plain text with no page data on the clipboard: the paste leaves the document alone and
    // reports it.
    QGuiApplication::clipboard()->setText(QStringLiteral("some words"));
    QSignalSpy status(&c.commands, &DemoSlideCommands::status);

    c.run("ID_SLIDE_PASTE");

    QCOMPARE(c.document.getSlideCount(), 3);
    QCOMPARE(status.count(), 1);
    QVERIFY(status.first().at(0).toString().contains(QLatin1String("no pages")));
}

void tst_DemoSlideCommands::newPageIsBlank_data()
{
    QTest::addColumn<QVariant>("cur");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("at");

    // Without "cur", the page goes after the one on the canvas.
    QTest::newRow("after the page on the canvas") << QVariant() << 1 << 2;
    // With "cur" set, the page on the canvas no longer matters: 2 puts the page at row 3, while 4
    // (the last row) and 9 (past the end) both append it at row 5.
    QTest::newRow("after the current row") << QVariant(2) << 0 << 3;
    QTest::newRow("below the last row: at the end") << QVariant(4) << 0 << 5;
    QTest::newRow("a row that has gone: at the end") << QVariant(9) << 0 << 5;
}

void tst_DemoSlideCommands::newPageIsBlank()
{
    QFETCH(QVariant, cur);
    QFETCH(int, shown);
    QFETCH(int, at);
    Commands c(5);
    c.canvas.showSlide(shown);
    c.setProperty("ID_LM_SLIDER_NEW_PAGE", "cur", cur);

    c.run("ID_LM_SLIDER_NEW_PAGE");

    QCOMPARE(c.document.getSlideCount(), 6);
    DemoSlide *page = c.document.slide(at);
    // A new page has lesson page 0, no items, and is loaded at once.
    QCOMPARE(page->lessonPage(), 0);
    QVERIFY(page->items().isEmpty());
    QVERIFY(page->isLoaded());
}

void tst_DemoSlideCommands::commandsActOnTheSelection()
{
    Commands c(6);
    // "sel" stands for an older selection: the navigator's own is the one.
    c.setProperty("ID_SLIDE_DELETE", "sel", QJsonArray{0});
    c.selection = {2, 4};
    c.canvas.showSlide(4);

    c.run("ID_SLIDE_DELETE");

    // Rows 2 and 4 (pages 3 and 5) go, leaving {1, 2, 4, 6}; neither "sel" nor the page on the
    // canvas decides the rows.
    QCOMPARE(c.pages(), (QVector<int>{1, 2, 4, 6}));
}

// QTEST_MAIN supplies the application and main; the moc include is needed because the test class
// is declared in this .cpp.
QTEST_MAIN(tst_DemoSlideCommands)
#include "tst_demoslidecommands.moc"
