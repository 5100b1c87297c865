/*
 * Tests the demo window's title bar by driving its File, Edit, Draw and Help menu entries: naming
 * and saving lessons, where file dialogs start, exit and replace prompts, undo of each kind of
 * change, drawing tools and help entries. TitleBarFixture extends DemoWindowFixture, finds the
 * DemoTitleBar, and replaces its path and save questions with lambdas. These lambdas return the
 * fixture's `paths` and `answer` and count each save question. Entries are found by their "ID"
 * property and triggered, and pointer input is sent as mouse events to the canvas viewport. Lesson
 * state is compared as serialized bytes, and tests that need real widgets call show() first.
 */
#include "demowindowfixture.h"

#include "demoabout.h"
#include "democommandregistry.h"
#include "democontrollers.h"
#include "demodrawingtools.h"
#include "demofiles.h"
#include "demolessonfile.h"
#include "demolessonitem.h"
#include "demoslidecommands.h"
#include "demostrokes.h"
#include "demotitlebar.h"
#include "lmfilemenu.h"
#include "mainmenuhelps.h"
#include "qmlwarningguard.h"
#include "titlewidget.h"
#include "userfeedbackwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QUndoStack>

namespace {

using Answer = DemoFiles::Answer;

// The title bar of a demo window on the sample lesson, its questions
// answered by the test.
struct TitleBarFixture : DemoWindowFixture
{
    TitleBarFixture()
    {
        // Path questions ignore their kind and start folder and always answer `paths`; save
        // questions count themselves and answer `answer`, which is Cancel until a test changes it.
        bar = window->findChild<DemoTitleBar *>();
        bar->files()->setPathQuestion([this](DemoFiles::Question, const QString &) { return paths; });
        bar->files()->setSaveQuestion([this] {
            ++saveQuestions;
            return answer;
        });
        // Pen settings are reset at class level so a pen set by an earlier test, e.g. through
        // setPen, does not carry into this one.
        DemoPenSettings::reset();
    }

    // The entry for `id` in one of the title bar's four menus.
    QAction *entry(const char *id) const
    {
        // Searches the four menus in order and returns the first action whose "ID" matches, or
        // null when none does.
        TitleWidget *title = bar->titleWidget();
        for (QMenu *menu : {title->fileMenu(), title->editMenu(), title->drawMenu(), title->helpMenu()}) {
            for (QAction *action : menu->actions()) {
                if (action->property("ID").toString() == QLatin1String(id))
                    return action;
            }
        }
        return nullptr;
    }
    // Chooses the entry, as a click on it does.
    void choose(const char *id) const
    {
        QAction *action = entry(id);
        // On a missing entry QVERIFY2 records the failure and returns from choose only; the
        // calling test keeps running.
        QVERIFY2(action, id);
        action->trigger();
    }

    // The tests compare this tool tip against the full "Quillspan - <lesson name>" text.
    QString title() const { return bar->titleWidget()->titleLabel()->toolTip(); }
    // serialize takes a non-const document, hence the cast; the bytes let undo tests compare whole
    // lessons.
    QByteArray lesson() const { return DemoLessonFile::serialize(&const_cast<DemoDocument &>(document)); }
    QList<QGraphicsItem *> items() const { return window->canvas()->currentSlide()->topLevelItems(); }

    // The pointer pressed at `from`, through the points, let go at the last.
    void drag(const QVector<QPoint> &points) const
    {
        QWidget *viewport = window->canvas()->viewport();
        // Each event is sent synchronously; moves carry the left button as held, and the release
        // carries no button.
        auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        // A single point gives a press and release at the same spot, which is how the stamp is
        // placed.
        send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton);
        for (int i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, points.at(i), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, points.last(), Qt::NoButton);
    }
    // A wave across the middle of the canvas.
    QVector<QPoint> wave(int y) const
    {
        const QRect area = window->canvas()->viewport()->rect();
        QVector<QPoint> points;
        // Runs from one fifth to four fifths of the width in 8-pixel steps, swinging up to 25
        // pixels about `y`; a viewport 800 wide gives 61 points from x 160 to 640.
        for (int x = area.width() / 5; x <= area.width() * 4 / 5; x += 8)
            points.append(QPoint(x, y + int(25 * std::sin(x / 30.0))));
        return points;
    }

    DemoTitleBar *bar = nullptr;
    QStringList paths;
    Answer answer = Answer::Cancel;
    int saveQuestions = 0;
    // Files the tests write go here and are removed with the fixture.
    QTemporaryDir dir;
};

} // namespace

namespace {
// Returns the first visible top-level widget of type T, or null; used for dialogs the tests hold
// no handle to.
template<class T>
T *visibleTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *typed = qobject_cast<T *>(widget); typed && typed->isVisible())
            return typed;
    }
    return nullptr;
}
} // namespace

class tst_DemoTitleBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void titleFollowsNewSaveAndOpen();
    void dialogsStartWhereTheTeacherLastWent();
    void fileMenuRunsItsCommands();
    void exitAsksToSave_data();
    void exitAsksToSave();
    void sampleLessonAsksToSave_data();
    void sampleLessonAsksToSave();
    void undoEachKindOfChange_data();
    void undoEachKindOfChange();
    void toolIsTheCurrentModule();
    void pensLeaveDifferentStrokes();
    void areaEraserCutsAStroke();
    void helpEntries();
};

void tst_DemoTitleBar::titleFollowsNewSaveAndOpen()
{
    TitleBarFixture f;
    // The window starts on the sample lesson; each File → New takes the next unnamed number and
    // starts with one page.
    QCOMPARE(f.title(), QStringLiteral("Quillspan - The Water Cycle"));
    f.choose("ID_LM_FILE_NEW");
    QCOMPARE(f.title(), QStringLiteral("Quillspan - Unnamed1"));
    QCOMPARE(f.document.getSlideCount(), 1);
    f.choose("ID_LM_FILE_NEW");
    QCOMPARE(f.title(), QStringLiteral("Quillspan - Unnamed2"));

    // Saving a new lesson asks where; the title then shows the file.
    QSignalSpy started(f.bar->files(), &DemoFiles::saveStarted);
    QSignalSpy finished(f.bar->files(), &DemoFiles::saveFinished);
    f.paths = QStringList{f.dir.filePath("Clouds.qsl")};
    f.choose("ID_LM_FILE_SAVE");
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    // saveFinished's first argument is true for a save that worked.
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(QFile::exists(f.dir.filePath("Clouds.qsl")));
    QCOMPARE(f.title(), QStringLiteral("Quillspan - Clouds.qsl"));

    f.window->openSampleLesson(3);
    QCOMPARE(f.title(), QStringLiteral("Quillspan - The Water Cycle"));
    f.paths = QStringList{f.dir.filePath("Clouds.qsl")};
    // Opening the file saved above gives back its one page and its name in the title.
    f.choose("ID_LM_FILE_OPEN");
    QCOMPARE(f.title(), QStringLiteral("Quillspan - Clouds.qsl"));
    QCOMPARE(f.document.getSlideCount(), 1);

    // A file that is no lesson leaves the open one as it is.
    QFile junk(f.dir.filePath("junk.qsl"));
    // Bytes that are no lesson: opening them must leave the title on the current lesson and put
    // the file name in the status text.
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a lesson") > 0);
    junk.close();
    f.paths = QStringList{junk.fileName()};
    f.choose("ID_LM_FILE_OPEN");
    QCOMPARE(f.title(), QStringLiteral("Quillspan - Clouds.qsl"));
    QVERIFY(f.window->statusText().contains("junk.qsl"));
}

void tst_DemoTitleBar::dialogsStartWhereTheTeacherLastWent()
{
    TitleBarFixture f;
    const QString lessons = f.dir.filePath("lessons");
    const QString pictures = f.dir.filePath("pictures");
    QVERIFY(QDir().mkpath(lessons) && QDir().mkpath(pictures));
    QStringList starts;
    QString next;
    // Records the start folder of every question and answers with `next`; the tests clear `next`
    // where the question is meant to be cancelled.
    f.bar->files()->setPathQuestion([&](DemoFiles::Question, const QString &start) {
        starts << start;
        return QStringList{next};
    });
    // Runs a command by id through the window's registry instead of a menu entry.
    auto run = [&f](const char *id) { f.window->commands()->command(QString::fromLatin1(id))->execute(); };

    // The first question opens in the documents folder, on the lesson's name.
    next = QDir(lessons).filePath("Clouds.qsl");
    f.choose("ID_LM_FILE_SAVE");
    // The first save question starts in the documents folder, on the lesson's title.
    QCOMPARE(starts.takeLast(), QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                    .filePath(QStringLiteral("The Water Cycle")));
    // Then where the lesson went; a cancelled question changes nothing.
    next.clear();
    run("ID_EXPORT_PDF");
    // The PDF question starts in the folder the lesson was just saved to.
    QCOMPARE(QFileInfo(starts.takeLast()).absolutePath(), lessons);
    next = pictures;
    run("ID_EXPORT_IMAGES");
    // The cancelled PDF export did not move the start folder; answering with `pictures` writes
    // images there and makes it the next start.
    QCOMPARE(starts.takeLast(), lessons);
    QVERIFY(!QDir(pictures).isEmpty());
    next.clear();
    run("IDR_LM_FILE_IMPORT");
    QCOMPARE(starts.takeLast(), pictures);
    f.choose("ID_LM_FILE_OPEN");
    QCOMPARE(starts.takeLast(), pictures);
    // The window's own File → Export asks the same question.
    QMenu *file = f.window->menuBar()->actions().first()->menu();
    for (QAction *entry : file->actions()) {
        if (entry->text().startsWith(QStringLiteral("Export")))
            entry->trigger();
    }
    QCOMPARE(starts.takeLast(), pictures);
}

void tst_DemoTitleBar::fileMenuRunsItsCommands()
{
    TitleBarFixture f;
    QVERIFY(f.show());
    // Clicking the title bar's file button pops up LmFileMenu; the test waits until it is shown
    // and exposed before clicking inside it.
    QTest::mouseClick(f.bar->fileButton(), Qt::LeftButton);
    LmFileMenu *menu = f.bar->fileMenu();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *newLesson = menu->actions().first();
    QCOMPARE(newLesson->property("ID").toString(), QStringLiteral("ID_LM_FILE_NEW"));
    QVERIFY(!newLesson->icon().isNull());
    // Clicks the middle of the New entry; the menu must close and the lesson become Unnamed1.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(newLesson).center());
    QVERIFY(!menu->isVisible());
    QCOMPARE(f.title(), QStringLiteral("Quillspan - Unnamed1"));
    // The entry at index 6 shows the lesson's subject.
    QCOMPARE(menu->actions().at(6)->text(), QStringLiteral("Subject: Science"));
}

void tst_DemoTitleBar::exitAsksToSave_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Each row lists whether there are changes, the save answer, whether the window closes, and
    // whether kept.qsl is written.
    QTest::newRow("nothing to save") << false << int(Answer::Cancel) << true << false;
    QTest::newRow("changes, cancel") << true << int(Answer::Cancel) << false << false;
    QTest::newRow("changes, discard") << true << int(Answer::Discard) << true << false;
    QTest::newRow("changes, save") << true << int(Answer::Save) << true << true;
}

void tst_DemoTitleBar::exitAsksToSave()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    TitleBarFixture f;
    QVERIFY(f.show());
    // Deleting all items marks the lesson changed, which is what makes exit ask.
    if (modified)
        f.choose("ID_ITEM_DELETE_ALL");
    f.answer = Answer(answer);
    f.paths = QStringList{f.dir.filePath("kept.qsl")};
    // The title bar's close button runs the host's exit.
    QTest::mouseClick(f.bar->titleWidget()->closeButton(), Qt::LeftButton);
    // The save question comes only when there are changes; Cancel keeps the window open, and only
    // Save writes the file.
    QCOMPARE(f.saveQuestions, modified ? 1 : 0);
    QCOMPARE(!f.window->isVisible(), closed);
    QCOMPARE(QFile::exists(f.dir.filePath("kept.qsl")), saved);
}

void tst_DemoTitleBar::sampleLessonAsksToSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("cancel") << int(Answer::Cancel) << false;
    QTest::newRow("discard") << int(Answer::Discard) << true;
}

void tst_DemoTitleBar::sampleLessonAsksToSave()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    TitleBarFixture f;
    QVERIFY(f.show());
    f.choose("ID_ITEM_DELETE_ALL");
    QVERIFY(f.items().isEmpty());
    f.answer = Answer(answer);
    // The demo's own File menu opens the sample lesson over this one.
    auto *open = f.window->findChild<QAction *>(QStringLiteral("openSampleLesson"));
    QVERIFY(open);
    // Opening the sample lesson over a changed one asks once; Cancel keeps the emptied page and
    // Discard brings the sample's items back.
    open->trigger();
    QCOMPARE(f.saveQuestions, 1);
    QCOMPARE(f.items().isEmpty(), !replaced);
}

void tst_DemoTitleBar::undoEachKindOfChange_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"stroke", "stamp", "move", "paste", "delete", "delete all", "stroke eraser",
                               "area eraser", "import", "new page"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void tst_DemoTitleBar::undoEachKindOfChange()
{
    QFETCH(QString, change);
    TitleBarFixture f;
    QVERIFY(f.show());
    DemoCanvas *canvas = f.window->canvas();
    const int middle = canvas->viewport()->height() / 2;
    // Ink to erase, drawn before the state the change starts from.
    if (change.contains("eraser")) {
        // A smooth stroke across the middle is drawn before `before` is captured, so an eraser has
        // ink to work on and the stroke itself is not part of the change.
        f.choose("ID_ITEM_STROKE_SMOOTH");
        f.drag(f.wave(middle));
    }
    const QByteArray before = f.lesson();
    // The step count before the change; every change must add exactly one.
    const int steps = f.window->slideCommands()->history()->count();

    if (change == "stroke") {
        f.choose("ID_ITEM_STROKE_CHALK");
        f.drag(f.wave(middle));
    } else if (change == "stamp") {
        f.choose("ID_ITEM_STROKE_STAMP");
        f.drag({QPoint(200, 200)});
    } else if (change == "move") {
        f.choose("ID_ITEM_STROKE_SELECT");
        // The page title's caption, dragged by its middle.
        QGraphicsItem *caption = nullptr;
        for (QGraphicsItem *item : f.items()) {
            // The last caption in item order is taken, then dragged 60 by 40 pixels in three steps
            // from its centre.
            if (DemoLessonItem::of(item)->kind() == "caption")
                caption = item;
        }
        const QPoint at = canvas->mapFromScene(caption->sceneBoundingRect().center());
        f.drag({at, at + QPoint(20, 10), at + QPoint(60, 40)});
    } else if (change == "paste") {
        // Select all, copy, then paste; the clipboard text must hold the items' marker before the
        // paste.
        f.choose("ID_ITEMS_SELETE_ALL");
        f.choose("ID_LM_ITEM_EDIT_COPY");
        QVERIFY(QApplication::clipboard()->text().contains("quillspan-items"));
        f.choose("ID_LM_ITEM_EDIT_PASTE");
    } else if (change == "delete") {
        f.items().last()->setSelected(true);
        f.choose("ID_LM_ITEM_EDIT_DELETE");
    } else if (change == "delete all") {
        f.choose("ID_ITEM_DELETE_ALL");
        QCOMPARE(f.items().size(), 0);
    } else if (change == "stroke eraser") {
        f.choose("ID_ITEM_DELETE_STROKES");
        f.drag(f.wave(middle));
    } else if (change == "area eraser") {
        f.choose("ID_ITEM_DELETE_PIXEL");
        // A vertical eraser path through the middle crosses the wave drawn above.
        const int x = canvas->viewport()->width() / 2;
        f.drag({QPoint(x, middle - 80), QPoint(x, middle), QPoint(x, middle + 80)});
    } else if (change == "import") {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(f.dir.filePath("picture.png")));
        f.paths = QStringList{f.dir.filePath("picture.png")};
        f.choose("IDR_LM_FILE_IMPORT");
        // Importing a picture adds a page to the sample lesson.
        QCOMPARE(f.document.getSlideCount(), SamplePresentation::lessonPages + 1);
    } else if (change == "new page") {
        f.command("ID_LM_SLIDER_NEW_PAGE")->execute();
    }
    const QByteArray after = f.lesson();
    QVERIFY2(after != before, "the change changed nothing");
    // The change must be one step on the slide commands' history and mark the files as modified.
    QCOMPARE(f.window->slideCommands()->history()->count(), steps + 1);
    QVERIFY(f.bar->files()->isModified());

    f.choose("ID_LM_EDIT_UNDO");
    // Undo must bring back the lesson byte for byte, and redo must give back exactly the changed
    // bytes.
    QCOMPARE(f.lesson(), before);
    f.choose("ID_LM_EDIT_REDO1");
    QCOMPARE(f.lesson(), after);
}

void tst_DemoTitleBar::toolIsTheCurrentModule()
{
    TitleBarFixture f;
    QVERIFY(f.show());
    TitleWidget *title = f.bar->titleWidget();
    QToolButton *roaming = f.window->bottomBar()->button(QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE"));

    f.choose("ID_ITEM_STROKE_BRUSH");
    QVERIFY(f.entry("ID_ITEM_STROKE_BRUSH")->isChecked());
    QVERIFY(!f.entry("ID_ITEM_STROKE_SELECT")->isChecked());
    // The chosen Draw entry becomes the canvas's current module, and the canvas has a tool.
    QCOMPARE(f.window->canvas()->controllers()->getCurrentModule()->getModuleId(), QStringLiteral("ID_ITEM_STROKE_BRUSH"));
    QVERIFY(f.window->canvas()->tool());

    // Roaming takes over from the pen: nothing in Draw stays checked.
    QTest::mouseClick(roaming, Qt::LeftButton);
    QVERIFY(f.window->canvas()->controllers()->isRoaming());
    QVERIFY(!f.window->canvas()->tool());
    QVERIFY(!f.entry("ID_ITEM_STROKE_BRUSH")->isChecked());
    QCOMPARE(title->currentModuleId(), QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE"));

    // A pen again ends roaming, and Select goes back to selecting.
    f.choose("ID_ITEM_DELETE_STROKES");
    QVERIFY(!f.window->canvas()->controllers()->isRoaming());
    QVERIFY(f.entry("ID_ITEM_DELETE_STROKES")->isChecked());
    f.choose("ID_ITEM_STROKE_SELECT");
    QVERIFY(!f.window->canvas()->tool());
    QVERIFY(f.entry("ID_ITEM_STROKE_SELECT")->isChecked());
    // Select leaves no drawing tool and lets the canvas rubber-band select.
    QCOMPARE(f.window->canvas()->dragMode(), QGraphicsView::RubberBandDrag);
}

void tst_DemoTitleBar::pensLeaveDifferentStrokes()
{
    TitleBarFixture f;
    QVERIFY(f.show());
    f.choose("ID_LM_FILE_NEW");
    // Every pen in the same colour and width: only the pen makes them differ.
    const QStringList pens = {"ID_ITEM_STROKE_SMOOTH", "ID_ITEM_STROKE_CHALK", "ID_ITEM_GEOMETRY_FREEHAND",
                              "ID_ITEM_STROKE_FLUORESCENT", "ID_ITEM_STROKE_BRUSH", "ID_ITEM_STROKE_TEXTURE",
                              "ID_ITEM_STROKE_PAI"};
    QVector<QImage> pictures;
    for (const QString &pen : pens) {
        // Same colour and width for every pen, so any difference in the pictures comes from the
        // pen alone.
        DemoPenSettings::setPen(pen, {QColor(0x20, 0x40, 0xa0), 6});
        f.choose(pen.toLatin1().constData());
        f.drag(f.wave(f.window->canvas()->viewport()->height() / 2));
        // One item each time, since the undo at the end of each pass removes the stroke before the
        // next pen draws.
        QCOMPARE(f.items().size(), 1);
        QCOMPARE(static_cast<DemoStrokeItem *>(f.items().first())->tool(), pen);
        pictures.append(f.window->canvas()->currentSlide()->pageImage(f.document.getPageRect()));
        f.choose("ID_LM_EDIT_UNDO");
    }
    for (int i = 0; i < pictures.size(); ++i) {
        QVERIFY2(pictures.at(i) != QImage(pictures.at(i).size(), pictures.at(i).format()), qPrintable(pens.at(i)));
        for (int j = i + 1; j < pictures.size(); ++j)
            QVERIFY2(pictures.at(i) != pictures.at(j), qPrintable(pens.at(i) + " looks like " + pens.at(j)));
    }
}

void tst_DemoTitleBar::areaEraserCutsAStroke()
{
    TitleBarFixture f;
    QVERIFY(f.show());
    f.choose("ID_LM_FILE_NEW");
    f.choose("ID_ITEM_STROKE_SMOOTH");
    const QRect area = f.window->canvas()->viewport()->rect();
    // A straight stroke across the middle, from one fifth to four fifths of the width.
    f.drag({QPoint(area.width() / 5, area.height() / 2), QPoint(area.width() / 2, area.height() / 2),
            QPoint(area.width() * 4 / 5, area.height() / 2)});
    QCOMPARE(f.items().size(), 1);
    f.choose("ID_ITEM_DELETE_PIXEL");
    const int x = area.width() / 2;
    // A vertical eraser path 120 pixels long through the stroke's midpoint.
    f.drag({QPoint(x, area.height() / 2 - 60), QPoint(x, area.height() / 2 + 60)});
    // Two ends are left, one on each side of the eraser's path.
    QCOMPARE(f.items().size(), 2);
    // The point where the eraser crossed, in scene coordinates; neither piece's bounding box may
    // cover it.
    const QPointF cut = f.window->canvas()->mapToScene(QPoint(x, area.height() / 2));
    for (QGraphicsItem *piece : f.items())
        QVERIFY(!piece->sceneBoundingRect().contains(cut));
    // Undo turns the two pieces back into the single stroke in one step.
    f.choose("ID_LM_EDIT_UNDO");
    QCOMPARE(f.items().size(), 1);
}

void tst_DemoTitleBar::helpEntries()
{
    TitleBarFixture f;
    QUrl opened;
    // The opener records the URL and reports success, so no browser is started.
    f.bar->setUrlOpener([&opened](const QUrl &url) {
        opened = url;
        return true;
    });
    f.choose("ID_SOFTWARE_HELP_MANUAL");
    // The manual is a local file that names the program.
    QVERIFY(opened.isLocalFile());
    QFile page(opened.toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("Quillspan"));
    // Feedback and About open their dialogs.
    f.choose("ID_SYSTEM_HELP_FEEDBACK");
    UserFeedbackWidget *feedback = nullptr;
    // QTRY_VERIFY polls until the dialog shows; the assignment inside keeps the found widget for
    // closing.
    QTRY_VERIFY((feedback = visibleTopLevel<UserFeedbackWidget>()));
    feedback->close();
    f.choose("ID_SOFTWARE_ABOUT");
    QTRY_VERIFY(f.window->about()->aboutBox() && f.window->about()->aboutBox()->isVisible());
    f.window->about()->aboutBox()->close();
}

// QTEST_MAIN supplies the application and main; the moc include is needed because the test class
// is declared in this .cpp.
QTEST_MAIN(tst_DemoTitleBar)
#include "tst_demotitlebar.moc"
