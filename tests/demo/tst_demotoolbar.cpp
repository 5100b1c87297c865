/*
 * Drives the demo window's function toolbar through its QML scene and checks what each button
 * reaches: the undo history, canvas tools, the media and mind-map panels, saving, the account
 * service and the pickers. Each test builds a fresh DemoWindowFixture, shows it, finds the
 * DemoToolbar child and clicks QML items found by name through QuickItems::find, at their centres
 * mapped into the QQuickWidget. Results are read back from the current slide's graphics items, the
 * slide command history, properties on the QML root and files on disk. The file chooser, the file
 * service's path question and the desktop's file URL handler are replaced by lambdas or the
 * OpenedFiles recorder.
 */
#include "definemenuwidget.h"
#include "demoaccount.h"
#include "demoslidecommands.h"
#include "democontrollers.h"
#include "demofiles.h"
#include "demopickers.h"
#include "lmprepareuniversaltoolwidget.h"
#include "lmshapeselectwidget.h"
#include "demotitlebar.h"
#include "demotoolbar.h"
#include "demowindowfixture.h"
#include "lmmindmapwidget.h"
#include "lmpreparefunctiontoolbar.h"
#include "qmlwarningguard.h"
#include "quickitems.h"

#include <QQuickItem>
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPointer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Takes what the demo asks the desktop to open, instead of an application.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    // Registers this object's open slot as the handler for file URLs, so QDesktopServices::openUrl
    // on a local file calls open instead of starting a program. The slot is named as a string, so
    // renaming open breaks the link without a compile error.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Removes the handler on destruction, so later tests, and later rows of a data-driven test,
    // get the normal file URL behaviour back.
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Every URL handed to open, in arrival order; tests compare it with the one file URL they
    // expect, so refused opens must leave it untouched.
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// The function toolbar in the demo window and the host services behind it.
class tst_DemoToolbar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void toolbarSitsUnderTheTopAndFollowsTheHistory();
    void textToolAddsAnEditableTextBox();
    void insertThroughTheMediaPanel_data();
    void insertThroughTheMediaPanel();
    void mediaItemOpensOnlyFilesOfItsKind();
    void mindmapThroughTheTypePanel_data();
    void mindmapThroughTheTypePanel();
    void saveDrivesTheSaveButton_data();
    void saveDrivesTheSaveButton();
    void signInKeepsTheAccountButNotTheToken();
    void signedInElsewhereSignsOut();
    void userCenterPageChecksTheToken();
    void classActivityAndPickersOpen();

private:
    // Finds the toolbar as a child of the fixture's window; it returns null if the window has
    // none, which the first test checks before using it.
    static DemoToolbar *toolbarOf(DemoWindowFixture &f) { return f.window->findChild<DemoToolbar *>(); }
    // Looks a QML item up by name under the root object of the toolbar's QQuickWidget; callers
    // pass either a command ID such as ID_LM_EDIT_UNDO or a plain name such as accountArea or
    // userName.
    static QQuickItem *item(DemoToolbar *t, const QString &name)
    {
        return QuickItems::find(t->toolbar()->quickWidget()->rootObject(), name);
    }
    static void click(DemoToolbar *t, const QString &name)
    {
        QQuickItem *target = item(t, name);
        // A missing item fails the test with its name as the message; QVERIFY2 returns only from
        // this helper, so the caller's own later checks are what stop the test.
        QVERIFY2(target, qPrintable(name));
        // The item's centre in scene coordinates is also the QQuickWidget's own coordinate, so it
        // is passed straight to mouseClick. Example: an item at scene (200, 10), 40 wide and 30
        // high, is clicked at (220, 25).
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(t->toolbar()->quickWidget(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    static bool enabled(DemoToolbar *t, const QString &id)
    {
        // A button counts as enabled when its child item named area has enabled set; the button
        // item's own enabled property is not read.
        return QuickItems::find(item(t, id), QStringLiteral("area"))->property("enabled").toBool();
    }
    // Collects the current slide's graphics items of type Item by dynamic_cast, in the order the
    // slide's items() returns them; other slides are never searched.
    template<class Item>
    static QList<Item *> itemsOnPage(DemoWindowFixture &f)
    {
        QList<Item *> found;
        for (QGraphicsItem *item : f.window->canvas()->currentSlide()->items()) {
            if (auto *typed = dynamic_cast<Item *>(item))
                found << typed;
        }
        return found;
    }
};

// Checks placement first, then ties the undo and redo buttons to the slide command history: a new
// page enables undo, undo removes the page and enables redo, and redo brings it back.
void tst_DemoToolbar::toolbarSitsUnderTheTopAndFollowsTheHistory()
{
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    QVERIFY(t);
    QToolBar *area = t->toolbarArea();
    QVERIFY(area->isVisible());
    // Under the menu bar, above the canvas, as wide as the window.
    QVERIFY(area->geometry().top() >= f.window->menuBar()->geometry().bottom());
    // The toolbar's bottom edge and the canvas's top-left are both mapped into window coordinates,
    // so the toolbar must end at or above where the canvas starts.
    QVERIFY(area->mapTo(f.window.get(), QPoint(0, area->height())).y() <= f.window->canvas()->mapTo(f.window.get(), QPoint()).y());
    // QTRY, because the final width may arrive only after layout; at a 1200-pixel window the
    // toolbar must be wider than 1080.
    QTRY_VERIFY(t->toolbar()->width() > f.window->width() * 9 / 10);
    // Ready means the QML scene loaded; every later lookup by name depends on it.
    QCOMPARE(t->toolbar()->quickWidget()->status(), QQuickWidget::Ready);
    // A fresh document has an empty history, so both history buttons start disabled.
    QVERIFY(!enabled(t, "ID_LM_EDIT_UNDO"));
    QVERIFY(!enabled(t, "ID_LM_EDIT_REDO1"));
    const int pages = f.document.getSlideCount();
    // The command is executed directly rather than through a button; it still goes onto the
    // history, which is what enables undo.
    f.command("ID_LM_SLIDER_NEW_PAGE")->execute();
    QCOMPARE(f.document.getSlideCount(), pages + 1);
    QVERIFY(enabled(t, "ID_LM_EDIT_UNDO"));
    click(t, "ID_LM_EDIT_UNDO");
    // QTRY lets the click travel from QML to the command stack before the page count is read.
    QTRY_COMPARE(f.document.getSlideCount(), pages);
    QVERIFY(!enabled(t, "ID_LM_EDIT_UNDO"));
    QVERIFY(enabled(t, "ID_LM_EDIT_REDO1"));
    click(t, "ID_LM_EDIT_REDO1");
    QTRY_COMPARE(f.document.getSlideCount(), pages + 1);
}

void tst_DemoToolbar::textToolAddsAnEditableTextBox()
{
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    // Kept to count commands: the insertion must add exactly one.
    QUndoStack *history = f.window->slideCommands()->history();
    click(t, "ID_ITEM_TEXT_KEYBOARD");
    // Arming the text tool sets the canvas's current tool, and the QML root mirrors it through
    // isTextFlag.
    QTRY_VERIFY(f.window->canvas()->tool());
    QQuickItem *root = t->toolbar()->quickWidget()->rootObject();
    QVERIFY(root->property("isTextFlag").toBool());
    DemoCanvas *canvas = f.window->canvas();
    // The centre of the slide's scene rectangle, mapped to viewport coordinates, so the click
    // lands on the page whatever the scroll or zoom.
    const QPoint at = canvas->mapFromScene(canvas->currentSlide()->sceneRect().center());
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QList<DemoTextBoxItem *> boxes = itemsOnPage<DemoTextBoxItem>(f);
    // One click makes exactly one text box and exactly one command.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(history->count(), 1);
    // The pointer selects again, and the buttons say so.
    QTRY_VERIFY(!canvas->tool());
    QTRY_VERIFY(!root->property("isTextFlag").toBool());
    QVERIFY(!root->property("selectFlag").toBool());
    // After insertion the new box is being edited, so the key clicks below reach it with no
    // further click.
    QVERIFY(f.window->canvas()->controllers()->isEditing());
    QTest::keyClicks(canvas->viewport(), QStringLiteral("Rain"));
    QCOMPARE(boxes.first()->toPlainText(), QStringLiteral("Rain"));
    // Undo closes the edit first (one step), then takes it back.
    click(t, "ID_LM_EDIT_UNDO");
    // The box held Text before typing, so typing replaced that text; the history index stays at 1
    // because this undo took back only the edit, leaving the insertion in place.
    QTRY_COMPARE(boxes.first()->toPlainText(), QStringLiteral("Text"));
    QVERIFY(!f.window->canvas()->controllers()->isEditing());
    QCOMPARE(history->index(), 1);
    // The item's lesson JSON names its kind text, the same kind field the media test counts by.
    QCOMPARE(DemoLessonItem::of(boxes.first())->toJson().value("kind").toString(), QStringLiteral("text"));
}

// Each row gives the panel button's ID property, a file name whose suffix must appear in the
// chooser's filter, and the lesson kind expected; audio, video and documents all become media
// items.
void tst_DemoToolbar::insertThroughTheMediaPanel_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("picture") << "ID_MEDIA_INSERT_IMG" << "lesson.png" << "picture";
    QTest::newRow("audio") << "ID_MEDIA_INSERT_AUDIO" << "birdsong.ogg" << "media";
    QTest::newRow("video") << "ID_MEDIA_INSERT_VIDEO" << "clouds.mp4" << "media";
    QTest::newRow("document") << "ID_MEDIA_INSERT_DOC" << "worksheet.pdf" << "media";
}

void tst_DemoToolbar::insertThroughTheMediaPanel()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    // The file lives in a temporary directory that is removed when the row ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    // Pictures are written as a real 120 by 80 PNG so they decode; the other kinds are inserted
    // with arbitrary bytes, since only their path is checked.
    if (kind == QLatin1String("picture")) {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path));
    } else {
        QFile media(path);
        QVERIFY(media.open(QIODevice::WriteOnly));
        media.write("not really media");
    }
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    // Opens the media panel, a widget of its own outside the QML scene.
    click(t, "ID_RESOURCE_COMPUTER");
    DefineMenuWidget *panel = t->mediaPanel();
    QTRY_VERIFY(panel->isVisible());
    // Just under the toolbar.
    QVERIFY(qAbs(panel->geometry().top() - t->toolbar()->mapToGlobal(QPoint(0, t->toolbar()->height())).y()) < 20);
    QToolButton *button = nullptr;
    // Panel buttons carry their command ID in a dynamic ID property; if two matched, the last one
    // would be clicked.
    for (QToolButton *b : panel->panelButtons()) {
        if (b->property("ID").toString() == command)
            button = b;
    }
    QVERIFY(button);
    QStringList asked;
    // Replaces the file dialog: it records the title and filter it would show and answers with the
    // prepared path, so the insertion runs without a user.
    t->setFileChooser([&](const QString &title, const QString &filter) {
        asked << title << filter;
        return path;
    });
    // The page may hold items of that kind already.
    int before = 0;
    // A bool adds as 0 or 1, so this counts items whose lesson kind matches; items with no lesson
    // item are skipped by the first test of the condition.
    for (QGraphicsItem *item : f.window->canvas()->currentSlide()->items())
        before += DemoLessonItem::of(item) && DemoLessonItem::of(item)->kind() == kind;
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one chooser call, recorded as title then filter.
    QCOMPARE(asked.size(), 2);
    // Example: clouds.mp4 has suffix mp4, so the filter must contain *.mp4.
    QVERIFY(asked.at(1).contains(QStringLiteral("*.") + QFileInfo(file).suffix()));
    // The panel hides itself once a choice is made.
    QVERIFY(panel->isHidden());
    // One command on the history shows the insertion went through the undo stack.
    QTRY_COMPARE(f.window->slideCommands()->history()->count(), 1);
    QList<QGraphicsItem *> added;
    for (QGraphicsItem *item : f.window->canvas()->currentSlide()->items()) {
        if (DemoLessonItem::of(item) && DemoLessonItem::of(item)->kind() == kind)
            added << item;
    }
    // Exactly one more item of that kind than before the click.
    QCOMPARE(added.size(), before + 1);
    // The newest is the one on top.
    std::sort(added.begin(), added.end(), [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() > b->zValue(); });
    const QJsonObject json = DemoLessonItem::of(added.first())->toJson();
    if (kind == QLatin1String("picture")) {
        // A picture's JSON carries a non-empty png entry, whereas the media kinds store the
        // absolute source path instead.
        QVERIFY(!json.value("png").toString().isEmpty());
    } else {
        QCOMPARE(json.value("path").toString(), QFileInfo(path).absoluteFilePath());
        // Created just around the open call, so the recorder can hold only this one URL.
        OpenedFiles opened;
        QVERIFY(static_cast<DemoMediaItem *>(added.first())->open());
        // open hands the desktop a file URL of the absolute path, which the recorder catches
        // instead.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    }
    // On the page, wholly.
    QVERIFY(f.window->document()->getPageRect().contains(added.first()->sceneBoundingRect()));
}

// open refuses a file whose kind does not fit the item's declared type, a missing file and a file
// with the owner's execute bit; a readable mp3 declared as audio opens, exactly once.
void tst_DemoToolbar::mediaItemOpensOnlyFilesOfItsKind()
{
    QTemporaryDir dir;
    const QString script = dir.filePath("run.sh");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    const QString song = dir.filePath("song.mp3");
    QFile mp3(song);
    QVERIFY(mp3.open(QIODevice::WriteOnly));
    // An empty file is enough, as the cases differ only in name, declared type, existence and
    // permissions.
    mp3.close();
    OpenedFiles opened;
    // One item is reconfigured by each applyJson, so every case goes through the same open.
    DemoMediaItem item;
    // A lesson file naming a program, or a file of another kind, opens nothing.
    item.applyJson({{"kind", "media"}, {"path", script}, {"type", "document"}});
    QVERIFY(!item.open());
    item.applyJson({{"kind", "media"}, {"path", song}, {"type", "video"}});
    QVERIFY(!item.open());
    // Matching suffix and type, but the file does not exist.
    item.applyJson({{"kind", "media"}, {"path", dir.filePath("gone.mp3")}, {"type", "audio"}});
    QVERIFY(!item.open());
    // The execute bit alone makes an otherwise matching audio file refused.
    QVERIFY(QFile::setPermissions(song, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    item.applyJson({{"kind", "media"}, {"path", song}, {"type", "audio"}});
    QVERIFY(!item.open());
    // With the execute bit dropped, the same audio file now opens.
    QVERIFY(QFile::setPermissions(song, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(item.open());
    // Only the last, permitted open reached the URL handler; the four refusals delivered nothing.
    QCOMPARE(opened.urls.size(), 1);
}

// Each row gives the panel button's ID and the number of text boxes a new diagram of that type
// starts with: five for the fishbone, four for the other two.
void tst_DemoToolbar::mindmapThroughTheTypePanel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("boxes");
    QTest::newRow("logic tree") << "ID_MINDMAP_LOGIC" << 4;
    QTest::newRow("organisation chart") << "ID_MINDMAP_ORGANIZATION" << 4;
    QTest::newRow("fishbone") << "ID_MINDMAP_FISHGRAPH" << 5;
}

// Choosing a type in the mind-map panel places one diagram of that type on the slide; its JSON
// rebuilds an equal item, and one undo removes it again.
void tst_DemoToolbar::mindmapThroughTheTypePanel()
{
    QFETCH(QString, type);
    QFETCH(int, boxes);
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    click(t, "ID_ITEM_MINDMAP");
    LmMindmapWidget *panel = t->mindmapPanel();
    QTRY_VERIFY(panel->isVisible());
    // Clicks the button whose ID property matches the row's type.
    for (QToolButton *b : panel->panelButtons()) {
        if (b->property("ID").toString() == type)
            QTest::mouseClick(b, Qt::LeftButton);
    }
    QVERIFY(panel->isHidden());
    const QList<DemoMindmapItem *> diagrams = itemsOnPage<DemoMindmapItem>(f);
    QCOMPARE(diagrams.size(), 1);
    // The diagram reports the command ID it was built from as its type.
    QCOMPARE(diagrams.first()->diagramType(), type);
    QCOMPARE(diagrams.first()->texts().size(), boxes);
    // A description puts the same diagram back, words and all.
    QJsonObject json = diagrams.first()->toJson();
    QJsonArray words = json.value("texts").toArray();
    // Only the first text is changed before applyJson, so the check shows texts are read from the
    // JSON, not regenerated from the type.
    words[0] = QStringLiteral("Weather");
    json.insert("texts", words);
    DemoMindmapItem copy;
    copy.applyJson(json);
    QCOMPARE(copy.diagramType(), type);
    QCOMPARE(copy.texts().first(), QStringLiteral("Weather"));
    // Undo takes it off the page.
    f.window->slideCommands()->history()->undo();
    QVERIFY(itemsOnPage<DemoMindmapItem>(f).isEmpty());
}

void tst_DemoToolbar::saveDrivesTheSaveButton_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("written") << true;
    QTest::newRow("cannot be written") << false;
}

// Save writes the lesson to the path the file service is given and reports through the QML
// property saveState; the save button is disabled right after the result and is enabled again
// within four seconds.
void tst_DemoToolbar::saveDrivesTheSaveButton()
{
    QFETCH(bool, writable);
    QTemporaryDir dir;
    // The folders in the second path are never created, so writing there fails.
    const QString path = writable ? dir.filePath("lesson.qsl") : dir.filePath("missing/folder/lesson.qsl");
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    // The lesson has no file yet: the file service asks where, the test answers.
    f.window->findChild<DemoTitleBar *>()->files()->setPathQuestion(
        [path](DemoFiles::Question, const QString &) { return QStringList{path}; });
    // Added straight to the slide, so its word can be looked for in the saved JSON.
    auto *text = new DemoTextBoxItem();
    text->setPlainText(QStringLiteral("Clouds"));
    f.window->canvas()->currentSlide()->addItem(text);
    QQuickItem *root = t->toolbar()->quickWidget()->rootObject();
    click(t, "ID_LM_FILE_SAVE");
    // saveState ends as success or failed according to the row.
    QTRY_COMPARE(root->property("saveState").toString(), writable ? QStringLiteral("success") : QStringLiteral("failed"));
    // Right after the result the button is still disabled.
    QVERIFY(!enabled(t, "ID_LM_FILE_SAVE"));
    QCOMPARE(QFile::exists(path), writable);
    if (writable) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject lesson = QJsonDocument::fromJson(file.readAll()).object();
        // The saved file is a JSON object whose pages array holds one entry per slide.
        QCOMPARE(lesson.value("pages").toArray().size(), f.document.getSlideCount());
        QVERIFY(QJsonDocument(lesson).toJson().contains("Clouds"));
    }
    // The button comes back by itself; the 4000 ms timeout bounds the wait.
    QTRY_VERIFY_WITH_TIMEOUT(enabled(t, "ID_LM_FILE_SAVE"), 4000);
}

// Signing in through the dialog: OK stays disabled until a name is typed, the toolbar shows the
// name cut short and the application property h4token holds a token of at least 32 characters. The
// saved settings keep the name without the token, and a new DemoAccount on the same config is
// signed in with a different token.
void tst_DemoToolbar::signInKeepsTheAccountButNotTheToken()
{
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    QVERIFY(!t->account()->isSignedIn());
    click(t, "accountArea");
    QDialog *dialog = t->account()->signInDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    // With the name field empty, OK cannot be pressed.
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QTest::keyClicks(dialog->findChild<QLineEdit *>("name"), QStringLiteral("Maria Lopez"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(t->account()->isSignedIn());
    QQuickItem *root = t->toolbar()->quickWidget()->rootObject();
    QVERIFY(root->property("isLogin").toBool());
    // The name shown is its first four characters followed by three dots.
    QCOMPARE(item(t, "userName")->property("text").toString(), QStringLiteral("Mari..."));
    const QString token = qApp->property("h4token").toString();
    QVERIFY(token.size() >= 32);
    // Kept in the settings, without the token.
    f.config->save();
    QFile settings(f.settings.filePath("settings.json"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    QVERIFY(stored.contains("Maria Lopez"));
    // The token's bytes must appear nowhere in the stored settings.
    QVERIFY(!stored.contains(token.toUtf8()));
    // Next time the window opens, still signed in, with a new token.
    DemoAccount again(f.config.get());
    QVERIFY(again.isSignedIn());
    QCOMPARE(again.getUserInfo("realName"), QStringLiteral("Maria Lopez"));
    // Building the second account on that config replaced the token with a new, non-empty one.
    QVERIFY(qApp->property("h4token").toString() != token);
    QVERIFY(!qApp->property("h4token").toString().isEmpty());
}

// The signed-in-elsewhere action is enabled only while signed in; triggering it signs out, empties
// h4token, clears the QML isLogin flag and shows a notice naming the user.
void tst_DemoToolbar::signedInElsewhereSignsOut()
{
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    QVERIFY(!t->signedInElsewhereAction()->isEnabled());
    QVERIFY(t->account()->signIn(QStringLiteral("Ana")));
    QVERIFY(t->signedInElsewhereAction()->isEnabled());
    t->signedInElsewhereAction()->trigger();
    QMessageBox *notice = t->account()->tickOffNotice();
    QVERIFY(notice);
    QTRY_VERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("Ana")));
    QVERIFY(!t->account()->isSignedIn());
    QVERIFY(qApp->property("h4token").toString().isEmpty());
    QQuickItem *root = t->toolbar()->quickWidget()->rootObject();
    QVERIFY(!root->property("isLogin").toBool());
    // "Sign in again" opens the sign-in dialog.
    for (QAbstractButton *button : notice->buttons()) {
        if (notice->buttonRole(button) == QMessageBox::AcceptRole)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    // Both are checked inside the retry, since signInDialog may still be null just after the
    // click.
    QTRY_VERIFY(t->account()->signInDialog() && t->account()->signInDialog()->isVisible());
}

// The window is never shown here. The user-center page shows the signed-in name, HTML-escaped,
// only for a URL built with the current token; a URL with another token gets a page without the
// name, and an outside host is not a user-center URL.
void tst_DemoToolbar::userCenterPageChecksTheToken()
{
    DemoWindowFixture f;
    DemoToolbar *t = toolbarOf(f);
    QVERIFY(t->account()->signIn(QStringLiteral("Ana <b>")));
    const QString token = qApp->property("h4token").toString();
    const QUrl url = LmprepareFunctionToolbar::userCenterUrl(QStringLiteral("http://localhost/quillspan-demo"), token);
    QVERIFY(DemoAccount::isUserCenterUrl(url));
    const QString page = t->account()->userCenterPage(url);
    // Angle brackets in the name come back as &lt; and &gt;.
    QVERIFY(page.contains(QStringLiteral("Ana &lt;b&gt;")));
    const QUrl stale = LmprepareFunctionToolbar::userCenterUrl(QStringLiteral("http://localhost/quillspan-demo"), "old");
    QVERIFY(!t->account()->userCenterPage(stale).contains(QStringLiteral("Ana")));
    QVERIFY(!DemoAccount::isUserCenterUrl(QUrl("http://example.org/usercenter/")));
}

// The activity button opens a panel that mentions page 1; the shape and tool buttons open their
// pickers below the toolbar's middle and within 8 pixels of their buttons' left edges.
void tst_DemoToolbar::classActivityAndPickersOpen()
{
    DemoWindowFixture f;
    QVERIFY(f.show());
    DemoToolbar *t = toolbarOf(f);
    click(t, "ID_ITEM_ACTIVITY");
    QTRY_VERIFY(t->activityPanel() && t->activityPanel()->isVisible());
    QVERIFY(t->activityPanel()->text().contains(QStringLiteral("page 1")));
    t->activityPanel()->close();
    // The shape and tool buttons open their pickers under their buttons,
    // from the buttons' left edges.
    const int toolbarMiddle = t->toolbar()->mapToGlobal(QPoint(0, t->toolbar()->height() / 2)).y();
    auto buttonLeft = [t](const char *id) {
        QQuickItem *button = QuickItems::find(t->toolbar()->quickWidget()->rootObject(), QLatin1String(id));
        // The button's scene origin is also its QQuickWidget coordinate, which is then mapped to
        // global x.
        return t->toolbar()->quickWidget()->mapToGlobal(button->mapToScene(QPointF(0, 0)).toPoint()).x();
    };
    const struct
    {
        const char *id;
        QWidget *picker;
    } buttons[] = {{"IDR_MENU_SHAPE", f.window->pickers()->shapePicker()}, {"ID_TOOLS", f.window->pickers()->toolPicker()}};
    for (const auto &button : buttons) {
        click(t, button.id);
        QTRY_VERIFY(button.picker->isVisible());
        const QRect at = button.picker->frameGeometry();
        QVERIFY(at.top() > toolbarMiddle);
        // Within 8 pixels either way: a button at global x 300 accepts a picker from 292 to 308;
        // the message prints both positions on failure.
        QVERIFY2(qAbs(at.left() - buttonLeft(button.id)) <= 8,
                 qPrintable(QStringLiteral("%1 opens at %2, its button at %3").arg(button.id).arg(at.left()).arg(buttonLeft(button.id))));
        // Hidden before the next button, so only one picker is open at a time.
        button.picker->hide();
    }
}

QTEST_MAIN(tst_DemoToolbar)
#include "tst_demotoolbar.moc"
