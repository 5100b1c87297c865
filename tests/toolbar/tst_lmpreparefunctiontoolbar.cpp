/*
 * Tests for the lesson-preparation toolbar, whose buttons and account area live on a QML page
 * inside the widget. Each test builds a ToolbarFixture that holds the toolbar together with a
 * recording action registry, a recording cloud manager and controllers. The test then drives the
 * toolbar through its slots, fixture clicks or signals from the fake cloud manager. It checks the
 * results through QSignalSpy, properties of the page's root and items, and the calls the fakes
 * recorded. UrlCatcher and VersionIni change process-wide state for one test and undo it in their
 * destructors. cleanup clears the "h4token" application property after every test.
 */
#include "fakemodule.h"
#include "qmlwarningguard.h"
#include "toolbarfixture.h"

#include <QDesktopServices>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QUrl>

// Registers QJsonObject with the meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(QJsonObject)

namespace {

// Takes the URLs the toolbar asks the desktop to open, instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Registering for all three schemes sends every QDesktopServices::openUrl with these schemes
    // to open() instead of the desktop, so a test can count what would have opened.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    // Unregisters each scheme, so no later open is routed to a destroyed catcher.
    ~UrlCatcher() override
    {
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Every URL received, in order of arrival.
    QList<QUrl> opened;
public Q_SLOTS:
    // Must be a slot because setUrlHandler calls it by the name given, "open".
    void open(const QUrl &url) { opened << url; }
};

// "version.ini" beside the program, as an installation has it.
class VersionIni
{
public:
    // Writes an ini file with a [versionInformation] group and a usercenter key beside the running
    // binary, truncating any older file; a file that cannot be opened is left unwritten.
    explicit VersionIni(const QString &userCenter)
        : m_path(QCoreApplication::applicationDirPath() + QStringLiteral("/version.ini"))
    {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("[versionInformation]\nusercenter=" + userCenter.toUtf8() + "\n");
    }
    // Removes the file, so the next test does not read this test's usercenter base.
    ~VersionIni() { QFile::remove(m_path); }

private:
    QString m_path;
};

} // namespace

class tst_LmprepareFunctionToolbar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    // Runs after each test function, so a token set by one test never reaches the next.
    void cleanup() { qApp->setProperty("h4token", QVariant()); }
    void pageLoadsWithItsWindows();
    void signInLook_data();
    void signInLook();
    void namesShowAsPlainText();
    void buttonsRunTheirCommands_data();
    void buttonsRunTheirCommands();
    void missingCommandOrManagerIsSkipped_data();
    void missingCommandOrManagerIsSkipped();
    void locationPositionBoundary_data();
    void locationPositionBoundary();
    void saveStates_data();
    void saveStates();
    void newSaveStateStopsThePendingRevert();
    void successRevertsToNormal();
    void undoRedoFollowTheHost_data();
    void undoRedoFollowTheHost();
    void undoPressEndsTheEditBeforeTheCommand();
    void selectHighlightFollowsTheModule();
    void userCenterUrl_data();
    void userCenterUrl();
    void userCenterOpensFromTheDropDown_data();
    void userCenterOpensFromTheDropDown();
    void signInFlow();
    void cloudManagerSetTwiceConnectsOnce();
    void retranslates();
    void pageFollowsTheToolbarsWidth();
};

void tst_LmprepareFunctionToolbar::pageLoadsWithItsWindows()
{
    // At scale 1.5, each button's 28 units become 42 pixels.
    ToolbarFixture bar(1.5);
    QVERIFY(bar.show());
    QCOMPARE(bar.page()->status(), QQuickWidget::Ready);
    QCOMPARE(bar.root()->width(), 2100.0);
    QCOMPARE(bar.root()->height(), 60.0);
    QVERIFY(bar.window("loginDrop"));
    QVERIFY(bar.window("accountTip"));
    // Every button in its place, left to right, 28 units high.
    qreal left = -1;
    // left starts at -1, so the first button passes even at scene x 0; each later button must
    // start strictly right of the one before.
    for (const QString &id : {"ID_LM_FILE_OPEN", "ID_LM_FILE_SAVE", "ID_LM_EDIT_UNDO", "ID_LM_EDIT_REDO1",
                              "ID_ITEM_STROKE_SELECT", "ID_ITEM_TEXT_KEYBOARD", "IDR_MENU_SHAPE", "ID_RESOURCE_COMPUTER",
                              "ID_ITEM_ACTIVITY", "ID_ITEM_MINDMAP", "ID_TOOLS"}) {
        QQuickItem *button = bar.item(id);
        QVERIFY2(button, qPrintable(id));
        QCOMPARE(button->height(), 42.0);
        const qreal x = button->mapToScene(QPointF()).x();
        QVERIFY2(x > left, qPrintable(id));
        left = x;
    }
    QCOMPARE(bar.item("ID_LM_FILE_OPEN")->mapToScene(QPointF()).x(), 24.0);
    QCOMPARE(bar.item("ID_RESOURCE_COMPUTER")->width(), 159.0);
}

void tst_LmprepareFunctionToolbar::signInLook_data()
{
    QTest::addColumn<QString>("realName");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("loggedIn");
    // Names of more than four characters are cut to four plus "...", as "Annabel" becomes
    // "Anna...". The tooltip keeps the whole name. An empty uid shows the sign-in words whatever
    // the names are.
    QTest::newRow("real name, 4 characters") << "Anna" << "anna01" << "7" << "Anna" << "Anna" << true;
    QTest::newRow("real name, 5 characters") << "Annabel" << "" << "7" << "Anna..." << "Annabel" << true;
    QTest::newRow("user name when no real name") << "" << "bob" << "7" << "bob" << "bob" << true;
    QTest::newRow("name but no uid") << "Anna" << "anna01" << "" << "ID_USER_LOGIN" << "ID_USER_LOGIN" << false;
    // Each emoji takes two UTF-16 units, so the cut must count visible characters: ten units keep
    // four emoji, not two.
    QTest::newRow("emoji, 5 characters") << QString::fromUtf8("😀😃😄😁😆") << "" << "7"
                                         << QString::fromUtf8("😀😃😄😁...") << QString::fromUtf8("😀😃😄😁😆") << true;
    // Each letter here is a base letter plus a combining accent, so ten code points still read as
    // five characters and four of them stay whole.
    QTest::newRow("accented, 5 characters") << QString::fromUtf8("e\u0301a\u0301i\u0301o\u0301u\u0301") << "" << "7"
                                            << QString::fromUtf8("e\u0301a\u0301i\u0301o\u0301...")
                                            << QString::fromUtf8("e\u0301a\u0301i\u0301o\u0301u\u0301") << true;
}

void tst_LmprepareFunctionToolbar::signInLook()
{
    QFETCH(QString, realName);
    QFETCH(QString, userName);
    QFETCH(QString, uid);
    QFETCH(QString, shown);
    QFETCH(QString, tooltip);
    QFETCH(bool, loggedIn);
    ToolbarFixture bar;
    QVERIFY(bar.show());
    // The arguments read are the shown text (0), the tooltip (1) and the logged-in flag (3);
    // argument 2 is not checked.
    QSignalSpy look(&bar.toolbar, &LmprepareFunctionToolbar::signalLoginName);
    bar.cloud.signIn(realName, userName, uid);
    // One sign-in must emit exactly once, or at(0) could belong to a stale emission.
    QCOMPARE(look.count(), 1);
    QCOMPARE(look.at(0).at(0).toString(), shown);
    QCOMPARE(look.at(0).at(1).toString(), tooltip);
    QCOMPARE(look.at(0).at(3).toBool(), loggedIn);
    // What the page shows: the short name, or the sign-in words.
    QCOMPARE(bar.item("userName")->property("text").toString(), shown);
    QCOMPARE(bar.root()->property("isLogin").toBool(), loggedIn);
}

void tst_LmprepareFunctionToolbar::namesShowAsPlainText()
{
    ToolbarFixture bar;
    QVERIFY(bar.show());
    // Markup in a name must reach both text items as literal characters, not as bold text.
    bar.cloud.signIn(QStringLiteral("<b>x"), QString(), QStringLiteral("7"));
    QQuickItem *name = bar.item("userName");
    QCOMPARE(name->property("text").toString(), QStringLiteral("<b>x"));
    QCOMPARE(name->property("textFormat").toInt(), 0 /* Text.PlainText */);
    // The tooltip too, when the pointer rests on the account.
    QQuickItem *account = bar.item("account");
    // Resting the pointer on the account's centre is what opens the accountTip window; QTRY waits
    // for it to appear.
    QTest::mouseMove(bar.page(), account->mapToScene(QPointF(account->width() / 2, account->height() / 2)).toPoint());
    QQuickWindow *tip = bar.window("accountTip");
    QTRY_VERIFY(tip->isVisible());
    QQuickItem *text = findItem(tip->contentItem(), QStringLiteral("tipText"));
    QCOMPARE(text->property("text").toString(), QStringLiteral("<b>x"));
    QCOMPARE(text->property("textFormat").toInt(), 0);
}

void tst_LmprepareFunctionToolbar::buttonsRunTheirCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("located");
    QTest::newRow("open") << "ID_LM_FILE_OPEN" << "ID_LM_FILE_OPEN" << "execute()" << false;
    QTest::newRow("save") << "ID_LM_FILE_SAVE" << "ID_LM_FILE_SAVE" << "execute()" << false;
    QTest::newRow("undo") << "ID_LM_EDIT_UNDO" << "ID_LM_EDIT_UNDO" << "execute()" << false;
    QTest::newRow("redo") << "ID_LM_EDIT_REDO1" << "ID_LM_EDIT_REDO1" << "execute()" << false;
    QTest::newRow("select") << "ID_ITEM_STROKE_SELECT" << "ID_ITEM_STROKE_SELECT" << "execute()" << false;
    QTest::newRow("text") << "ID_ITEM_TEXT_KEYBOARD" << "ID_ITEM_TEXT_KEYBOARD" << "execute()" << false;
    // Buttons whose command opens something beside them get "execute(json)" with a location; the
    // others run a plain execute().
    QTest::newRow("shape") << "IDR_MENU_SHAPE" << "IDR_MENU_SHAPE" << "execute(json)" << true;
    QTest::newRow("insert") << "ID_RESOURCE_COMPUTER" << "ID_RESOURCE_COMPUTER" << "execute(json)" << true;
    QTest::newRow("class activity") << "ID_ITEM_ACTIVITY" << "ID_ITEM_ACTIVITY" << "execute()" << false;
    // The mind-map button runs a command whose id differs from the button's own.
    QTest::newRow("mind map") << "ID_ITEM_MINDMAP" << "ID_ITEM_MINDMAP_WIDGET" << "execute(json)" << true;
    QTest::newRow("tools, without its location") << "ID_TOOLS" << "ID_TOOLS" << "execute()" << false;
}

void tst_LmprepareFunctionToolbar::buttonsRunTheirCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(bool, located);
    ToolbarFixture bar;
    QVERIFY(bar.show());
    // Undo and redo start disabled (see undoRedoFollowTheHost), so one step each is granted first;
    // otherwise their clicks would run nothing.
    bar.toolbar.slotUndoRedoChanged(1, 1);
    QSignalSpy title(&bar.toolbar, &LmprepareFunctionToolbar::signalChangeTitleStatus);
    bar.click(button);
    RecordingAction *action = bar.registry.action(command);
    // QTRY lets a dispatch that is not immediate still arrive.
    QTRY_COMPARE(action->executeCount(), 1);
    QCOMPARE(action->calls.last().kind, kind);
    const QJsonObject params = action->calls.last().params;
    if (located) {
        for (const char *key : {"x", "y", "width", "height", "btn_x", "btn_y", "cur_x", "cur_y", "position"})
            QVERIFY2(params.contains(QLatin1String(key)), key);
        // The location's width is the clicked button's own width, while its height is 28 for every
        // button.
        QCOMPARE(params.value("width").toInt(), int(bar.item(button)->width()));
        QCOMPARE(params.value("height").toInt(), 28);
        QCOMPARE(params.value("position").toString(), QStringLiteral("top"));
    } else {
        QVERIFY(params.isEmpty());
    }
    // Only the select button tells the host to change its title status.
    QCOMPARE(title.count(), command == QLatin1String("ID_ITEM_STROKE_SELECT") ? 1 : 0);
    // Only the text button stays pressed while its tool is pending.
    QCOMPARE(bar.root()->property("isTextFlag").toBool(), command == QLatin1String("ID_ITEM_TEXT_KEYBOARD"));
}

void tst_LmprepareFunctionToolbar::missingCommandOrManagerIsSkipped_data()
{
    QTest::addColumn<bool>("withManagers");
    QTest::newRow("command missing") << true;
    QTest::newRow("no managers at all") << false;
}

void tst_LmprepareFunctionToolbar::missingCommandOrManagerIsSkipped()
{
    QFETCH(bool, withManagers);
    // Only ID_LM_FILE_OPEN is registered, and with withManagers false the toolbar has no managers
    // at all; each click and slot below must then return quietly.
    ToolbarFixture bar(1.0, {"ID_LM_FILE_OPEN"}, withManagers);
    QVERIFY(bar.show());
    QSignalSpy title(&bar.toolbar, &LmprepareFunctionToolbar::signalChangeTitleStatus);
    bar.click("ID_ITEM_MINDMAP");
    bar.click("ID_ITEM_STROKE_SELECT");
    bar.click("account");
    // A null module must be accepted, as must a logout and a tick-off without a cloud manager.
    bar.toolbar.slotSwitchModule(nullptr);
    bar.toolbar.sloLogout();
    bar.toolbar.sltLoginTickOff();
    // The select button still tells the host, with or without a command.
    QTRY_COMPARE(title.count(), 1);
    QCOMPARE(title.at(0).at(0).toString(), QStringLiteral("ID_ITEM_STROKE_SELECT"));
    // Nothing clicked here maps to the open command, so a run of it would mean a wrong dispatch.
    QCOMPARE(bar.registry.action("ID_LM_FILE_OPEN")->executeCount(), 0);
    // With managers the mind-map command is looked up and found missing; without them no lookup is
    // made.
    QCOMPARE(bar.registry.lookups.contains("ID_ITEM_MINDMAP_WIDGET"), withManagers);
    // The account click and logout reach the cloud manager only when one was set.
    QCOMPARE(bar.cloud.calls.isEmpty(), !withManagers);
}

void tst_LmprepareFunctionToolbar::locationPositionBoundary_data()
{
    QTest::addColumn<int>("offset"); // from the reference line
    QTest::addColumn<QString>("position");
    // Offset -1 gives "top" and 0 gives "bottom", so the test holds the boundary: only points
    // strictly above the reference line count as top.
    QTest::newRow("one above") << -1 << "top";
    QTest::newRow("on the line") << 0 << "bottom";
    QTest::newRow("below") << 5 << "bottom";
}

void tst_LmprepareFunctionToolbar::locationPositionBoundary()
{
    QFETCH(int, offset);
    QFETCH(QString, position);
    QWidget window;
    window.resize(1300, 200);
    qApp->setProperty("scalefactor", 1.0);
    LmprepareFunctionToolbar toolbar(&window);
    toolbar.setGeometry(10, 60, 1200, 40);
    toolbar.init({});
    window.move(40, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The reference: the toolbar's own position taken as a point of its
    // own, mapped to the screen, plus half its height.
    const int reference = toolbar.mapToGlobal(QPoint(toolbar.x(), toolbar.y())).y() + toolbar.height() / 2;
    // Picks a local y whose global y lands exactly offset pixels from the reference.
    const int localY = reference + offset - toolbar.mapToGlobal(QPoint(0, 0)).y();
    const QVariantMap location = toolbar.getParamLocation(100, localY, 84, 28);
    QCOMPARE(location.value("position").toString(), position);
    // The returned y is global.
    QCOMPARE(location.value("y").toInt(), reference + offset);
    QCOMPARE(location.value("x").toInt(), toolbar.mapToGlobal(QPoint(100, 0)).x());
    // btn_x adds the 84-pixel width and one more pixel to the global x.
    QCOMPARE(location.value("btn_x").toInt(), 84 + 1 + location.value("x").toInt());
    // btn_y is local, not global: with localY L it is L + 33.
    QCOMPARE(location.value("btn_y").toInt(), localY + 33);
    // cur_x is the cursor's position in toolbar coordinates at the time of the call.
    QCOMPARE(location.value("cur_x").toInt(), toolbar.mapFromGlobal(QCursor::pos()).x());
}

void tst_LmprepareFunctionToolbar::saveStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("icon");
    // Only "normal" leaves the button clickable. "saving" shows the running animation and has no
    // icon to check. "success" and "failed" each show their own icon.
    QTest::newRow("normal") << "normal" << true << false << "ID_LM_FILE_SAVE.png";
    QTest::newRow("saving") << "saving" << false << true << "";
    QTest::newRow("success") << "success" << false << false << "ID_SAVE_SUCCESS.png";
    QTest::newRow("failed") << "failed" << false << false << "ID_SAVE_FAILED.png";
}

void tst_LmprepareFunctionToolbar::saveStates()
{
    QFETCH(QString, state);
    QFETCH(bool, enabled);
    QFETCH(bool, animated);
    QFETCH(QString, icon);
    ToolbarFixture bar;
    QVERIFY(bar.show());
    bar.toolbar.setSaveBtnStateImage(state);
    QCOMPARE(bar.enabled("ID_LM_FILE_SAVE"), enabled);
    QQuickItem *animation = findItem(bar.item("ID_LM_FILE_SAVE"), "savingAnimation");
    QCOMPARE(animation->isVisible(), animated);
    QCOMPARE(animation->property("playing").toBool(), animated);
    if (!icon.isEmpty())
        QVERIFY(findItem(bar.item("ID_LM_FILE_SAVE"), "icon")->property("source").toUrl().path().endsWith(icon));
    // A click on a disabled button saves nothing.
    bar.click("ID_LM_FILE_SAVE");
    // Gives a click that did get through time to run before the count is read.
    QTest::qWait(50);
    QCOMPARE(bar.registry.action("ID_LM_FILE_SAVE")->executeCount(), enabled ? 1 : 0);
}

void tst_LmprepareFunctionToolbar::newSaveStateStopsThePendingRevert()
{
    ToolbarFixture bar;
    QVERIFY(bar.show());
    QElapsedTimer clock;
    // The clock starts before the first state change, so the final wait reaches 2.5 s from
    // "success" even if the one-second wait overran; qMax keeps the wait from going negative.
    clock.start();
    bar.toolbar.setSaveBtnStateImage(QStringLiteral("success"));
    QTest::qWait(1000);
    bar.toolbar.setSaveBtnStateImage(QStringLiteral("saving"));
    QTest::qWait(qMax<qint64>(0, 2500 - clock.elapsed()));
    // The revert "success" asked for would have struck at 2 s: the save
    // under way must still hold the button.
    QVERIFY(!bar.enabled("ID_LM_FILE_SAVE"));
    QCOMPARE(bar.root()->property("saveState").toString(), QStringLiteral("saving"));
    bar.click("ID_LM_FILE_SAVE");
    QTest::qWait(50);
    QCOMPARE(bar.registry.action("ID_LM_FILE_SAVE")->executeCount(), 0);
}

void tst_LmprepareFunctionToolbar::successRevertsToNormal()
{
    ToolbarFixture bar;
    QVERIFY(bar.show());
    bar.toolbar.setSaveBtnStateImage(QStringLiteral("failed"));
    QVERIFY(!bar.enabled("ID_LM_FILE_SAVE"));
    // "failed" reverts to normal on a timer; four seconds leave room past the two-second revert.
    QTRY_VERIFY_WITH_TIMEOUT(bar.enabled("ID_LM_FILE_SAVE"), 4000);
    QCOMPARE(bar.root()->property("saveState").toString(), QStringLiteral("normal"));
}

void tst_LmprepareFunctionToolbar::undoRedoFollowTheHost_data()
{
    QTest::addColumn<int>("undoSize");
    QTest::addColumn<int>("redoSize");
    QTest::newRow("0, 3") << 0 << 3;
    QTest::newRow("2, 0") << 2 << 0;
    QTest::newRow("1, 1") << 1 << 1;
    QTest::newRow("0, 0") << 0 << 0;
}

void tst_LmprepareFunctionToolbar::undoRedoFollowTheHost()
{
    QFETCH(int, undoSize);
    QFETCH(int, redoSize);
    ToolbarFixture bar;
    QVERIFY(bar.show());
    // Both start disabled.
    QVERIFY(!bar.enabled("ID_LM_EDIT_UNDO"));
    QVERIFY(!bar.enabled("ID_LM_EDIT_REDO1"));
    // Each button follows its own count: zero disables it, any other count enables it.
    bar.toolbar.slotUndoRedoChanged(undoSize, redoSize);
    QCOMPARE(bar.enabled("ID_LM_EDIT_UNDO"), undoSize != 0);
    QCOMPARE(bar.enabled("ID_LM_EDIT_REDO1"), redoSize != 0);
    // A disabled undo button also switches to its "_UNENABLE.png" icon.
    QCOMPARE(findItem(bar.item("ID_LM_EDIT_UNDO"), "icon")->property("source").toUrl().path().endsWith("_UNENABLE.png"),
             undoSize == 0);
}

void tst_LmprepareFunctionToolbar::undoPressEndsTheEditBeforeTheCommand()
{
    ToolbarFixture bar;
    QVERIFY(bar.show());
    bar.toolbar.slotUndoRedoChanged(1, 0);
    // The controller is mid-edit, so a press on undo must first end that edit.
    bar.controllers.controller.editing = true;
    QQuickItem *undo = bar.item("ID_LM_EDIT_UNDO");
    const QPoint centre = undo->mapToScene(QPointF(undo->width() / 2, undo->height() / 2)).toPoint();
    QTest::mousePress(bar.page(), Qt::LeftButton, Qt::NoModifier, centre);
    // Pressed, not yet released: the edit is closed and nothing undone yet.
    QCOMPARE(bar.controllers.controller.setEditingCalls, 1);
    QVERIFY(!bar.controllers.controller.editing);
    QCOMPARE(bar.registry.action("ID_LM_EDIT_UNDO")->executeCount(), 0);
    QTest::mouseRelease(bar.page(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(bar.registry.action("ID_LM_EDIT_UNDO")->executeCount(), 1);
    // Not editing: nothing to close; no controller: nothing to ask.
    bar.toolbar.invokeSetClickButtonID(QStringLiteral("ID_LM_EDIT_REDO1"));
    QCOMPARE(bar.controllers.controller.setEditingCalls, 1);
    // With no controller the click must run without asking one; the count stays at 1.
    bar.controllers.hasController = false;
    bar.toolbar.invokeSetClickButtonID(QStringLiteral("ID_LM_EDIT_UNDO"));
    QCOMPARE(bar.controllers.controller.setEditingCalls, 1);
}

void tst_LmprepareFunctionToolbar::selectHighlightFollowsTheModule()
{
    ToolbarFixture bar;
    QVERIFY(bar.show());
    FakeModule select(QStringLiteral("ID_MODULE_SELECT"), QStringLiteral("ID_ITEM_STROKE_SELECT"));
    FakeModule rover(QStringLiteral("ID_MODULE_ROVER"), QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE"));
    QQuickItem *button = bar.item("ID_ITEM_STROKE_SELECT");
    // The button's pixels before any module; a highlight shows as any change in this region.
    const QImage plain = bar.page()->grabFramebuffer().copy(button->mapRectToScene(button->boundingRect()).toRect());
    bar.toolbar.slotSwitchModule(&select);
    // The select module leaves selectFlag false.
    QCOMPARE(bar.root()->property("selectFlag").toBool(), false);
    // QTRY waits for the page to repaint the button.
    QTRY_VERIFY(bar.page()->grabFramebuffer().copy(button->mapRectToScene(button->boundingRect()).toRect()) != plain);
    // A pending text tool gives way to the module the host switched to.
    bar.click("ID_ITEM_TEXT_KEYBOARD");
    QVERIFY(bar.root()->property("isTextFlag").toBool());
    // Switching to another module sets selectFlag and drops the pending text tool.
    bar.toolbar.slotSwitchModule(&rover);
    QCOMPARE(bar.root()->property("selectFlag").toBool(), true);
    QCOMPARE(bar.root()->property("isTextFlag").toBool(), false);
    // A null module changes neither flag.
    bar.toolbar.slotSwitchModule(nullptr);
    QCOMPARE(bar.root()->property("selectFlag").toBool(), true);
}

void tst_LmprepareFunctionToolbar::userCenterUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("url"); // empty: nothing may be opened
    // Every character of the token with a meaning in URLs is percent-encoded: "+" %2B, "/" %2F,
    // "=" %3D, "&" %26, and later a space as %20.
    QTest::newRow("https, token with query characters")
        << "https://user.example.org" << "a+b/c=&d"
        << "https://user.example.org/usercenter/#/web/usercenter?mtoken=a%2Bb%2Fc%3D%26d";
    // A base that ends in "/" gets no second slash before "usercenter".
    QTest::newRow("https with a path and a slash")
        << "https://example.org/site/" << "t0k" << "https://example.org/site/usercenter/#/web/usercenter?mtoken=t0k";
    QTest::newRow("http on the loopback") << "http://127.0.0.1:8480" << "x y"
                                          << "http://127.0.0.1:8480/usercenter/#/web/usercenter?mtoken=x%20y";
    QTest::newRow("http on localhost") << "http://localhost:8480" << "t" << "http://localhost:8480/usercenter/#/web/usercenter?mtoken=t";
    // Empty, relative, non-http(s) and javascript: bases all give an empty URL, so nothing can be
    // opened.
    QTest::newRow("empty base") << "" << "a+b/c=&d" << "";
    QTest::newRow("relative base") << "usercenter" << "t" << "";
    QTest::newRow("http elsewhere") << "http://user.example.org" << "t" << "";
    QTest::newRow("other scheme") << "ftp://user.example.org" << "t" << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << "t" << "";
}

void tst_LmprepareFunctionToolbar::userCenterUrl()
{
    QFETCH(QString, base);
    QFETCH(QString, token);
    QFETCH(QString, url);
    const QUrl made = LmprepareFunctionToolbar::userCenterUrl(base, token);
    // An empty QUrl prints as an empty string, which is how the rows with an empty url expect
    // "nothing".
    QCOMPARE(made.toString(QUrl::FullyEncoded), url);
    if (!url.isEmpty()) {
        // What the web page reads back from its fragment is the very token.
        const QString fragment = made.fragment(QUrl::FullyEncoded);
        // The query sits inside the fragment, after the "?"; "mtoken=" is seven characters, so
        // mid(7) is the encoded token.
        const QString query = fragment.mid(fragment.indexOf(QLatin1Char('?')) + 1);
        QCOMPARE(query.left(7), QStringLiteral("mtoken="));
        // Decoding must give back the exact token, so no character was lost to the query or the
        // fragment.
        QCOMPARE(QUrl::fromPercentEncoding(query.mid(7).toLatin1()), token);
    }
}

void tst_LmprepareFunctionToolbar::userCenterOpensFromTheDropDown_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("opened"); // empty: nothing
    QTest::newRow("https base") << "https://user.example.org"
                                << "https://user.example.org/usercenter/#/web/usercenter?mtoken=a%2Bb%2Fc%3D%26d";
    QTest::newRow("empty base") << "" << "";
}

void tst_LmprepareFunctionToolbar::userCenterOpensFromTheDropDown()
{
    QFETCH(QString, base);
    QFETCH(QString, opened);
    // The ini file, the URL catcher and the token are all in place before the fixture exists, so
    // the toolbar finds them whenever it reads them.
    VersionIni ini(base);
    UrlCatcher catcher;
    qApp->setProperty("h4token", QStringLiteral("a+b/c=&d"));
    ToolbarFixture bar;
    QVERIFY(bar.show());
    bar.cloud.signIn(QStringLiteral("Anna"), QString(), QStringLiteral("7"));
    bar.click("account");
    QQuickWindow *drop = bar.window("loginDrop");
    QTRY_VERIFY(drop->isVisible());
    QQuickItem *centre = findItem(drop->contentItem(), QStringLiteral("ID_LOGIN_PERSON_CENTER"));
    QVERIFY(centre);
    clickItem(drop, centre);
    QTRY_VERIFY(!drop->isVisible());
    // Lets an open that is sent after the drop-down closes arrive before the count.
    QTest::qWait(20);
    // With an empty base the menu entry still closes the drop-down but opens nothing.
    QCOMPARE(catcher.opened.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(catcher.opened.first().toString(QUrl::FullyEncoded), opened);
}

void tst_LmprepareFunctionToolbar::signInFlow()
{
    qApp->setProperty("scalefactor", 1.5);
    ToolbarFixture bar(1.5);
    QVERIFY(bar.show());
    // Signed out: a click on the account asks the host to sign in.
    bar.click("account");
    // Signed out, the click asks the cloud manager to show its login with the current scale, and
    // the toolbar is the parent.
    QCOMPARE(bar.cloud.calls, QStringList{"showLogin 1.5"});
    QCOMPARE(bar.cloud.lastParent, &bar.toolbar);
    // The host signs the teacher in: the page shows them, and the host
    // hears of the scenario.
    bar.cloud.signIn(QStringLiteral("Zhang Wei"), QStringLiteral("zw"), QStringLiteral("42"));
    // An eight-character real name is cut to four plus "...".
    QCOMPARE(bar.item("userName")->property("text").toString(), QStringLiteral("Zhan..."));
    RecordingAction *login = bar.registry.action("ID_USER_LOGIN");
    // After a sign-in, the login command first gets its scenario and then runs.
    QCOMPARE(login->calls.size(), 2);
    QCOMPARE(login->calls.at(0).kind, QStringLiteral("setParameters"));
    QCOMPARE(login->calls.at(0).params, QJsonObject({{"scenario", "ID_SCENARIO_PREPARING"}}));
    QCOMPARE(login->calls.at(1).kind, QStringLiteral("execute()"));
    // Signed in, "sign in again" and a click do not ask again; the click
    // opens the menu, whose second entry signs out.
    Q_EMIT bar.cloud.sglGoToLoginAgain();
    bar.toolbar.slotGotoLogin();
    bar.click("account");
    QQuickWindow *drop = bar.window("loginDrop");
    QTRY_VERIFY(drop->isVisible());
    clickItem(drop, findItem(drop->contentItem(), QStringLiteral("ID_LOGIN_EXIT")));
    QTRY_VERIFY(!drop->isVisible());
    // The second menu entry signs out through the cloud manager.
    QCOMPARE(bar.cloud.calls, QStringList({"showLogin 1.5", "logout QuillspanLogOutSelf true"}));
    // Empty names and uid count as signed out.
    bar.cloud.signIn(QString(), QString(), QString());
    QCOMPARE(bar.root()->property("isLogin").toBool(), false);
    // Signed in elsewhere: the host's notice.
    Q_EMIT bar.cloud.sigLoginTickOff();
    QCOMPARE(bar.cloud.calls.last(), QStringLiteral("showTickOff 1.5"));
    // A new name from the host, kept short on the page.
    bar.cloud.user.insert(QStringLiteral("uid"), QStringLiteral("42"));
    bar.toolbar.updateUserinfo(QStringLiteral("Li"), QString());
    QCOMPARE(bar.item("userName")->property("text").toString(), QStringLiteral("Li"));
    qApp->setProperty("scalefactor", 1.0);
}

void tst_LmprepareFunctionToolbar::cloudManagerSetTwiceConnectsOnce()
{
    ToolbarFixture bar;
    // The fixture's manager is set again and then a null is passed. One notice must still give
    // exactly one showTickOff call: a second connection would make two, and a null that
    // disconnected would make none.
    bar.toolbar.setCloudManager(&bar.cloud);
    bar.toolbar.setCloudManager(nullptr);
    QSignalSpy look(&bar.toolbar, &LmprepareFunctionToolbar::signalLoginName);
    Q_EMIT bar.cloud.sigLoginTickOff();
    Q_EMIT bar.cloud.sigLoginStateChanged(false, false);
    Q_EMIT bar.cloud.signalHasLogin(false);
    QCOMPARE(bar.cloud.calls, QStringList{"showTickOff 1"});
    // The state change and the has-login signal each re-emit the login name once.
    QCOMPARE(look.count(), 2);
    // Another account replaces the first; the first is no longer heard.
    RecordingCloudManager other;
    // Once the new manager is set, the old one's notices are not heard; its list stays at one
    // call.
    bar.toolbar.setCloudManager(&other);
    Q_EMIT bar.cloud.sigLoginTickOff();
    Q_EMIT other.sigLoginTickOff();
    QCOMPARE(bar.cloud.calls, QStringList{"showTickOff 1"});
    QCOMPARE(other.calls, QStringList{"showTickOff 1"});
}

void tst_LmprepareFunctionToolbar::retranslates()
{
    ToolbarFixture bar;
    QVERIFY(bar.show());
    QSignalSpy changed(&bar.toolbar, &LmprepareFunctionToolbar::signalLanguageChanged);
    class Words : public QTranslator
    {
    public:
        // Reports itself non-empty although it has no file loaded.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            const QByteArray key(source);
            if (key == "ID_LM_FILE_OPEN")
                return QStringLiteral("Open");
            if (key == "ID_USER_LOGIN")
                return QStringLiteral("Sign in");
            // An empty translation makes Qt fall back to the source text, so the other labels keep
            // their ids.
            return QString();
        }
    } words;
    QCoreApplication::installTranslator(&words);
    QTRY_COMPARE(bar.label("ID_LM_FILE_OPEN"), QStringLiteral("Open"));
    QCOMPARE(bar.item("userName")->property("text").toString(), QStringLiteral("Sign in"));
    // The toolbar re-emits the language change; more than one emission is allowed.
    QVERIFY(changed.count() >= 1);
    QCoreApplication::removeTranslator(&words);
    // Removing the translator sends another language change, which puts the ids back.
    QTRY_COMPARE(bar.label("ID_LM_FILE_OPEN"), QStringLiteral("ID_LM_FILE_OPEN"));
}

// A host that lays the toolbar out wider or narrower than it was at init
// keeps the account at the right edge.
void tst_LmprepareFunctionToolbar::pageFollowsTheToolbarsWidth()
{
    ToolbarFixture bar;
    // Laid out wider before it is shown, as a host's layout does.
    bar.toolbar.resize(1700, 40);
    QVERIFY(bar.show());
    QTRY_COMPARE(bar.root()->width(), 1700.0);
    QQuickItem *account = bar.item("account");
    // The account's right edge stays 16 pixels inside the page's right edge.
    QCOMPARE(account->mapToScene(QPointF(account->width(), 0)).x(), 1700.0 - 16);
    bar.toolbar.resize(1500, 40);
    QTRY_COMPARE(bar.root()->width(), 1500.0);
    // A language change keeps the width the view gave the page.
    QEvent change(QEvent::LanguageChange);
    // The event goes to both the toolbar and the view. Neither may reset the page to a width kept
    // from init.
    QCoreApplication::sendEvent(&bar.toolbar, &change);
    QCoreApplication::sendEvent(bar.page(), &change);
    QTest::qWait(50);
    QCOMPARE(bar.root()->width(), 1500.0);
}

QTEST_MAIN(tst_LmprepareFunctionToolbar)
#include "tst_lmpreparefunctiontoolbar.moc"
