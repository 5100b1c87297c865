/*
 * Qt Test cases for TitleWidget, the window title bar with a logo button, four menus (File, Edit,
 * Draw, Help), a title label and window buttons. The Bar helper sets the "scalefactor" application
 * property, builds the widget with an optional host ILmActionsManager, and runs initWidget and
 * then initAction; cleanup clears the property. Tests check which style sheet each scale picks,
 * menu and title sizes across languages, and whether menus use the host's actions or their own.
 * They also check title text and elision, which entry a module switch checks, Paste following the
 * clipboard, file entries enabled on request, and window buttons going to host commands.
 */
#include "fakemodule.h"
#include "lmtranslations.h"
#include "qmlwarningguard.h"
#include "recordingactionsmanager.h"
#include "titlewidget.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The expected entry IDs of each menu, in order. They also serve as the command lists of recording
// hosts.
const QStringList fileIds = {"ID_LM_FILE_NEW", "ID_LM_FILE_OPEN", "IDR_LM_FILE_IMPORT", "ID_LM_FILE_SAVE",
                             "ID_LM_FILE_SAVEAS", "IDR_SETUP", "ID_SYSTEM_EXIT"};
const QStringList editIds = {"ID_ITEM_STROKE_SELECT", "ID_LM_EDIT_UNDO", "ID_LM_EDIT_REDO1",
                             "ID_LM_ITEM_EDIT_CUT", "ID_LM_ITEM_EDIT_COPY", "ID_LM_ITEM_EDIT_PASTE",
                             "ID_LM_ITEM_EDIT_DELETE", "ID_ITEMS_SELETE_ALL", "ID_ITEM_DELETE_ALL"};
const QStringList drawIds = {"ID_ITEM_STROKE_SMOOTH", "ID_ITEM_STROKE_CHALK", "ID_ITEM_GEOMETRY_FREEHAND",
                             "ID_ITEM_STROKE_FLUORESCENT", "ID_ITEM_STROKE_BRUSH", "ID_ITEM_STROKE_TEXTURE",
                             "ID_ITEM_STROKE_PAI", "ID_ITEM_STROKE_STAMP", "ID_ITEM_DELETE_PIXEL",
                             "ID_ITEM_DELETE_STROKES"};
const QStringList helpIds = {"ID_SYSTEM_HELP_FEEDBACK", "ID_SOFTWARE_HELP_MANUAL", "ID_SOFTWARE_ABOUT"};

// Reads each action's "ID" property in menu order.
QStringList idsOf(const QMenu *menu)
{
    QStringList ids;
    for (const QAction *action : menu->actions())
        ids << action->property("ID").toString();
    return ids;
}

// A host whose command stands in its registry without a menu action.
class ActionlessCommand : public ILmAction
{
public:
    QObject *getObject() override { return nullptr; }
    QAction *getQAction() override { return nullptr; }
    void setParameters(const QJsonObject &) override {}
    void execute(QJsonObject) override {}
    void execute() override {}
};

class PartialHost : public RecordingActionsManager
{
public:
    using RecordingActionsManager::RecordingActionsManager;
    // Only undo is answered with the actionless command. Every other ID goes to the recording
    // registry, which does not know Copy in menusShowHostActionsOrTheirOwn.
    ILmAction *getAction(QString commandId) override
    {
        if (commandId == QLatin1String("ID_LM_EDIT_UNDO"))
            return &actionless;
        return RecordingActionsManager::getAction(commandId);
    }
    ActionlessCommand actionless;
};

// A title bar set up the way a host sets it up, shown at the top left.
struct Bar
{
    // The scale factor is set before the widget is built so that construction reads it. It stays
    // set until cleanup, so widgets built later in the same test see it too.
    explicit Bar(double scale, ILmActionsManager *host = nullptr)
    {
        qApp->setProperty("scalefactor", scale);
        widget = std::make_unique<TitleWidget>();
        widget->setActionsManager(host);
        widget->initWidget();
        widget->initAction();
        // The width is scaled and the height is taken from the size hint.
        widget->resize(int(1200 * scale), widget->sizeHint().height());
    }
    bool show()
    {
        // Moved to the top left and activated, so the window is exposed and can take pointer and
        // key input.
        widget->move(0, 0);
        widget->show();
        widget->activateWindow();
        return QTest::qWaitForWindowExposed(widget.get());
    }
    // Owned here, so the widget is destroyed when the test's Bar goes out of scope.
    std::unique_ptr<TitleWidget> widget;
};

} // namespace

class tst_TitleWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QmlWarningGuard::install();
        QVERIFY(LmTranslations::install(QLocale(QLocale::English)));
    }
    void cleanup() { qApp->setProperty("scalefactor", QVariant()); }
    void styleSheetByScale_data();
    void styleSheetByScale();
    void everyMenuTitleShows_data();
    void everyMenuTitleShows();
    void menusShowHostActionsOrTheirOwn();
    void title_data();
    void title();
    void languageSwitchRelabelsOnlyTheDefaultTitle();
    void moduleSwitch_data();
    void moduleSwitch();
    void pasteFollowsClipboard_data();
    void pasteFollowsClipboard();
    void fileEntriesEnabledOnRequest();
    void windowButtons_data();
    void windowButtons();
};

void tst_TitleWidget::styleSheetByScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("labelPixels");
    // The three rows sit just below, at and just above 1.0. Any scale under 1.0 picks the small
    // sheet and any above picks the large one, whose title font is 28 pixels.
    QTest::newRow("0.99: small") << 0.99 << ":/qt_titlemini.qss" << 11;
    QTest::newRow("1.0: base") << 1.0 << ":/qt_title.qss" << 14;
    QTest::newRow("1.01: large") << 1.01 << ":/qt_titlemax.qss" << 28;
}

void tst_TitleWidget::styleSheetByScale()
{
    QFETCH(double, scale);
    QFETCH(QString, sheet);
    QFETCH(int, labelPixels);
    Bar bar(scale);
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole sheet text must equal the resource file, so the widget applies it without changes.
    QCOMPARE(bar.widget->styleSheet(), QString::fromUtf8(file.readAll()));
    QCOMPARE(bar.widget->objectName(), QStringLiteral("titleWidget"));
    QCOMPARE(bar.widget->logoButton()->objectName(), QStringLiteral("titleBtn"));
    QCOMPARE(bar.widget->menuBar()->objectName(), QStringLiteral("menuBar"));
    QCOMPARE(bar.widget->helpMenu()->objectName(), QStringLiteral("helpmenu"));
    // Scaled and truncated: at 0.99, 46 gives 45.54, which becomes 45, and 26 gives 25.74, which
    // becomes 25.
    QCOMPARE(bar.widget->minimizeButton()->size(), QSize(int(46 * scale), int(26 * scale)));
    QVERIFY(bar.widget->menuBar()->width() >= int(200 * scale));
    // The large sheet's words (sized for a scale of 2) need more room than
    // the designed width at 1.01; the menu grows for them.
    QVERIFY(bar.widget->fileMenu()->width() >= int(168 * scale));
    // At or below 1.0 the menu stays exactly at its designed width, for example int(168 × 0.99) =
    // 166.
    if (scale <= 1.0)
        QCOMPARE(bar.widget->fileMenu()->width(), int(168 * scale));
    // The sheet sizes the title in the label's own font.
    QCOMPARE(bar.widget->titleLabel()->font().pixelSize(), labelPixels);
}

void tst_TitleWidget::everyMenuTitleShows_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("designedWidth");
    // In English only 1.5 is expected to widen the bar beyond 200 × scale.
    for (double scale : {0.8, 1.0, 1.5, 2.0})
        QTest::newRow(qPrintable(QString::number(scale))) << scale << "en" << (scale != 1.5);
    // Switched while the bar is up: the longer Mongolian words widen it.
    QTest::newRow("1 Chinese") << 1.0 << "zh_CN" << true;
    QTest::newRow("1 Mongolian") << 1.0 << "mn" << false;
    QTest::newRow("1.5 Mongolian") << 1.5 << "mn" << false;
}

void tst_TitleWidget::everyMenuTitleShows()
{
    QFETCH(double, scale);
    QFETCH(QString, language);
    QFETCH(bool, designedWidth);
    RecordingActionsManager host;
    Bar bar(scale, &host);
    QVERIFY(bar.show());
    // Installed after the bar shows, so the test covers relabelling rather than building in each
    // language.
    QVERIFY(LmTranslations::install(QLocale(language)));
    QMenuBar *menuBar = bar.widget->menuBar();
    QCOMPARE(menuBar->actions().size(), 4);
    // Waits until the Help title carries the new language, which shows the relabel has happened.
    QTRY_COMPARE(menuBar->actions().last()->text(), TitleWidget::tr("ID_MENUTITLE_Help"));
    // None of the four is put away behind the bar's extension button.
    QTRY_VERIFY(menuBar->width() >= menuBar->sizeHint().width());
    // Nor cut: each title's words fit its place.
    const QFontMetrics metrics(menuBar->font());
    for (QAction *title : menuBar->actions()) {
        const QRect at = menuBar->actionGeometry(title);
        // Each title must have a non-empty place that lies inside the bar.
        QVERIFY2(!at.isEmpty() && menuBar->rect().contains(at), qPrintable(title->text()));
        QVERIFY2(metrics.horizontalAdvance(title->text()) <= at.width(), qPrintable(title->text()));
    }
    // Where the titles fit, the bar keeps its designed width.
    if (designedWidth)
        QCOMPARE(menuBar->width(), int(200 * scale));
    // Each menu holds its entries' words, and is never narrower than designed.
    for (QMenu *menu : {bar.widget->fileMenu(), bar.widget->editMenu(), bar.widget->drawMenu(), bar.widget->helpMenu()}) {
        // Each menu is checked against its own size hint and against the designed width of 168 ×
        // scale.
        QVERIFY2(menu->width() >= menu->sizeHint().width(), qPrintable(menu->title()));
        QVERIFY(menu->width() >= int(168 * scale));
    }
    // English is put back for the tests that follow.
    QVERIFY(LmTranslations::install(QLocale(QLocale::English)));
}

void tst_TitleWidget::menusShowHostActionsOrTheirOwn()
{
    // Undo stands in the registry without a menu action; Copy not at all.
    QStringList known = fileIds + editIds + drawIds + helpIds;
    known.removeAll(QStringLiteral("ID_LM_ITEM_EDIT_COPY"));
    PartialHost host(known);
    Bar bar(1.0, &host);
    TitleWidget *w = bar.widget.get();

    // The menus keep the same IDs in the same order whether or not the host supplied an action.
    QCOMPARE(idsOf(w->fileMenu()), fileIds);
    QCOMPARE(idsOf(w->editMenu()), editIds);
    QCOMPARE(idsOf(w->drawMenu()), drawIds);
    QCOMPARE(idsOf(w->helpMenu()), helpIds);
    // The same pointer as the host's QAction, so the bar inserts the host's action itself.
    QCOMPARE(w->fileMenu()->actions().first(), host.action("ID_LM_FILE_NEW")->getQAction());
    // The first File entry is expected to carry a document type of 1.
    QCOMPARE(w->fileMenu()->actions().first()->property("iDocType"), QVariant(1));
    for (QMenu *menu : {w->fileMenu(), w->editMenu(), w->drawMenu(), w->helpMenu()}) {
        // The object name equals the ID. The findChild lookup below relies on that.
        for (QAction *action : menu->actions())
            QCOMPARE(action->objectName(), action->property("ID").toString());
    }

    // The menu's own entries: labelled, owned by their menu, doing nothing.
    for (const char *id : {"ID_LM_EDIT_UNDO", "ID_LM_ITEM_EDIT_COPY"}) {
        QAction *own = w->editMenu()->findChild<QAction *>(QString::fromLatin1(id));
        QVERIFY2(own, id);
        // Entries the bar makes itself are children of their menu, so they are deleted with it.
        QCOMPARE(own->parent(), w->editMenu());
        QCOMPARE(own->text(), QString::fromLatin1(id) == "ID_LM_EDIT_UNDO" ? QStringLiteral("Undo") : QStringLiteral("Copy"));
    }

    // Edit and Draw entries are each one exclusive group of their menu.
    for (QMenu *menu : {w->editMenu(), w->drawMenu()}) {
        // Every Edit or Draw entry sits in one exclusive group parented to its menu, so checking
        // one entry unchecks the rest.
        QActionGroup *group = menu->actions().first()->actionGroup();
        QVERIFY(group);
        QCOMPARE(group->parent(), menu);
        QVERIFY(group->isExclusive());
        QCOMPARE(group->actions(), menu->actions());
    }
    // Help entries hide their icons in the menu.
    for (QAction *action : w->helpMenu()->actions())
        QVERIFY(!action->isIconVisibleInMenu());
}

void tst_TitleWidget::title_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("counter"); // -1: the host has no counter
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("elided");
    const QString longName = QStringLiteral("A lesson whose name goes on and on about the water cycle and clouds.qsl");
    // With no title and no counter, or a counter of 0, the name is "Unnamed" after the fixed
    // prefix. A counter of 3 is appended as "Unnamed3".
    QTest::newRow("new, no counter command") << 1.0 << -1 << "" << "Quillspan - Unnamed" << false;
    QTest::newRow("new, counter 0") << 1.0 << 0 << "" << "Quillspan - Unnamed" << false;
    QTest::newRow("new, counter 3") << 1.0 << 3 << "" << "Quillspan - Unnamed3" << false;
    // A full path shows only its file name.
    QTest::newRow("full path") << 1.0 << 0 << "/home/teacher/lessons/Water cycle.qsl" << "Quillspan - Water cycle.qsl" << false;
    // The long name is elided at both scales, even though the title room doubles at 2.0.
    QTest::newRow("long name at 1.0") << 1.0 << 0 << "/tmp/" + longName << "Quillspan - " + longName << true;
    QTest::newRow("long name at 2.0") << 2.0 << 0 << "/tmp/" + longName << "Quillspan - " + longName << true;
}

void tst_TitleWidget::title()
{
    QFETCH(double, scale);
    QFETCH(int, counter);
    QFETCH(QString, title);
    QFETCH(QString, tip);
    QFETCH(bool, elided);
    RecordingActionsManager host;
    // The counter is read from the "Counter" property of the host's ID_MULTIDOCCOUNTER command.
    if (counter >= 0)
        host.add(QStringLiteral("ID_MULTIDOCCOUNTER"))->setProperty("Counter", counter);
    Bar bar(scale, &host);
    QVERIFY(bar.show());
    bar.widget->slt_setTitle(title);
    QLabel *label = bar.widget->titleLabel();
    // The tooltip always holds the full title, even when the label shows it elided.
    QCOMPARE(label->toolTip(), tip);
    if (elided) {
        // An elided title ends in U+2026. Without that character, the shown text must be the start
        // of the full title, so elision cuts from the right.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(tip.startsWith(label->text().chopped(1)));
    } else {
        QCOMPARE(label->text(), tip);
    }
    // Whole on screen: the label is as wide as its text in its own font, and
    // no wider than the room the bar gives a title.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    // The room for a title is 336 × scale, which is 336 pixels at 1.0 and 672 at 2.0.
    QVERIFY(label->width() <= int(336 * scale));
}

void tst_TitleWidget::languageSwitchRelabelsOnlyTheDefaultTitle()
{
    RecordingActionsManager host;
    RecordingAction *counter = host.add(QStringLiteral("ID_MULTIDOCCOUNTER"));
    // Three bars share one host. One is never titled, one has a file whose name is "Unnamed", and
    // one is titled empty after the counter becomes 2.
    Bar fresh(1.0, &host);
    Bar file(1.0, &host);
    file.widget->slt_setTitle(QStringLiteral("/lessons/Unnamed"));
    Bar numbered(1.0, &host);
    // Set after the first two bars exist. The untitled bar still shows no number after
    // relabelling, though the counter reads 2 by then.
    counter->setProperty("Counter", 2);
    numbered.widget->slt_setTitle(QString());

    const struct
    {
        QLocale locale;
        const char *name;
        const char *edit;
    } steps[] = {{QLocale(QLocale::Chinese, QLocale::China), "未命名", "编辑"},
                 {QLocale(QLocale::Mongolian), "Нэргүй", "Засвар"},
                 {QLocale(QLocale::English), "Unnamed", "Edit"}};
    for (const auto &step : steps) {
        QVERIFY(LmTranslations::install(step.locale));
        // The language change reaches the widgets through the event loop.
        QTRY_COMPARE(fresh.widget->titleLabel()->text(), "Quillspan - " + QString::fromUtf8(step.name));
        QCOMPARE(fresh.widget->editMenu()->title(), QString::fromUtf8(step.edit));
        // A file's name and a numbered new title stay in English in every language.
        QCOMPARE(file.widget->titleLabel()->text(), QStringLiteral("Quillspan - Unnamed"));
        QCOMPARE(numbered.widget->titleLabel()->text(), QStringLiteral("Quillspan - Unnamed2"));
    }
}

void tst_TitleWidget::moduleSwitch_data()
{
    QTest::addColumn<QString>("module"); // "null": no module
    QTest::addColumn<QString>("checked");
    QTest::newRow("select") << "ID_ITEM_STROKE_SELECT" << "ID_ITEM_STROKE_SELECT";
    QTest::newRow("chalk") << "ID_ITEM_STROKE_CHALK" << "ID_ITEM_STROKE_CHALK";
    QTest::newRow("stroke eraser") << "ID_ITEM_DELETE_STROKES" << "ID_ITEM_DELETE_STROKES";
    // A module with no menu entry, and no module at all, leave nothing checked.
    QTest::newRow("roaming") << "ID_SLIDE_TRANSFORMER_ROVE" << "";
    QTest::newRow("null") << "null" << "";
}

void tst_TitleWidget::moduleSwitch()
{
    QFETCH(QString, module);
    QFETCH(QString, checked);
    // The host supplies the Edit and Draw actions, so the checks below are read from its QActions.
    RecordingActionsManager host(editIds + drawIds);
    Bar bar(1.0, &host);
    // Something checked before: the switch must take it away.
    FakeModule before(QString(), QStringLiteral("ID_ITEM_STROKE_BRUSH"));
    bar.widget->slotSwitchModule(&before);
    FakeModule next(QString(), module);
    // The "null" row passes a null pointer instead of a module.
    bar.widget->slotSwitchModule(module == QLatin1String("null") ? nullptr : &next);

    QStringList shown;
    // Both menus are searched. Edit and Draw have separate groups, so the brush checked before
    // must be unchecked by the switch and not only by exclusivity.
    for (QMenu *menu : {bar.widget->editMenu(), bar.widget->drawMenu()}) {
        for (QAction *action : menu->actions()) {
            if (action->isChecked())
                shown << action->property("ID").toString();
        }
    }
    QCOMPARE(shown, checked.isEmpty() ? QStringList() : QStringList{checked});
    // The current module ID is kept even for a module without an entry, and is empty for null.
    QCOMPARE(bar.widget->currentModuleId(), module == QLatin1String("null") ? QString() : module);
}

void tst_TitleWidget::pasteFollowsClipboard_data()
{
    QTest::addColumn<QString>("content"); // "text", "image" or "empty"
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("text") << "text" << true;
    // Paste is enabled only when the clipboard holds text, so an image alone disables it.
    QTest::newRow("image only") << "image" << false;
}

void tst_TitleWidget::pasteFollowsClipboard()
{
    QFETCH(QString, content);
    QFETCH(bool, enabled);
    RecordingActionsManager host(editIds);
    Bar bar(1.0, &host);
    QVERIFY(bar.show());
    QAction *paste = host.action(QStringLiteral("ID_LM_ITEM_EDIT_PASTE"))->getQAction();
    // Paste starts in the opposite state from the one expected, so the later compare shows that
    // the bar changed it.
    paste->setEnabled(!enabled);

    QClipboard *clipboard = QApplication::clipboard();
    // Cleared first, so nothing from an earlier row or test is left on the clipboard.
    clipboard->clear();
    if (content == QLatin1String("text")) {
        clipboard->setText(QStringLiteral("clouds"));
    } else if (content == QLatin1String("image")) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        clipboard->setImage(image);
    }
    QMenuBar *menuBar = bar.widget->menuBar();
    // The pointer moves over the bar as the window system reports it; the
    // report is delivered here, not left to the X server's pace.
    auto hover = [menuBar](int title) {
        // A synthetic move to the centre of the given menu title.
        const QPoint at = menuBar->actionGeometry(menuBar->actions().at(title)).center();
        QMouseEvent move(QEvent::MouseMove, at, menuBar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(menuBar, &move);
    };
    // Over File first, then Edit: only Edit concerns Paste.
    hover(0);
    // Hovering File leaves Paste as it was.
    QCOMPARE(paste->isEnabled(), !enabled);
    hover(1);
    QCOMPARE(paste->isEnabled(), enabled);
}

void tst_TitleWidget::fileEntriesEnabledOnRequest()
{
    RecordingActionsManager host(fileIds);
    Bar bar(1.0, &host);
    // The unknown ID is ignored, and the two named File entries are disabled.
    bar.widget->setMenuActionEnable({{"ID_LM_FILE_SAVE", false}, {"ID_LM_FILE_SAVEAS", false}, {"ID_NOT_A_FILE_ENTRY", false}});
    QStringList disabled;
    for (QAction *action : bar.widget->fileMenu()->actions()) {
        if (!action->isEnabled())
            disabled << action->property("ID").toString();
    }
    // Only the two named entries change; every other File entry stays enabled.
    QCOMPARE(disabled, QStringList({"ID_LM_FILE_SAVE", "ID_LM_FILE_SAVEAS"}));
    bar.widget->setMenuActionEnable({{"ID_LM_FILE_SAVE", true}});
    // A later call with true enables Save again on the host's own QAction.
    QVERIFY(host.action(QStringLiteral("ID_LM_FILE_SAVE"))->getQAction()->isEnabled());
}

void tst_TitleWidget::windowButtons_data()
{
    QTest::addColumn<bool>("hostHasCommands");
    QTest::newRow("host with the commands") << true;
    QTest::newRow("host without them") << false;
}

void tst_TitleWidget::windowButtons()
{
    QFETCH(bool, hostHasCommands);
    RecordingActionsManager host;
    if (hostHasCommands) {
        host.add(QStringLiteral("ID_TOOL_MINIMALITY"));
        host.add(QStringLiteral("ID_SYSTEM_EXIT"));
    }
    Bar bar(1.0, &host);
    QVERIFY(bar.show());
    // The minimise signal is counted whether or not the host has the minimise command.
    QSignalSpy minimised(bar.widget.get(), &TitleWidget::signalMiniShow);

    QTest::mouseClick(bar.widget->closeButton(), Qt::LeftButton);
    // The bar never closes the window itself: the host's exit does.
    QVERIFY(bar.widget->isVisible());
    QTest::mouseClick(bar.widget->minimizeButton(), Qt::LeftButton);
    QCOMPARE(minimised.count(), 1);
    // The window state changes through the window system, so the test waits for it.
    QTRY_VERIFY(bar.widget->isMinimized());
    if (hostHasCommands) {
        // Close runs the host's exit command once.
        QCOMPARE(host.action(QStringLiteral("ID_SYSTEM_EXIT"))->executeCount(), 1);
        RecordingAction *minimise = host.action(QStringLiteral("ID_TOOL_MINIMALITY"));
        QCOMPARE(minimise->executeCount(), 1);
        // Minimise runs its command once, with a "scenario" parameter.
        QCOMPARE(minimise->lastExecuted(), QJsonObject({{"scenario", "ID_SCENARIO_PREPARING"}}));
    } else {
        // Without the commands, the bar still asks the host for both IDs.
        QVERIFY(host.lookups.contains(QStringLiteral("ID_SYSTEM_EXIT")));
        QVERIFY(host.lookups.contains(QStringLiteral("ID_TOOL_MINIMALITY")));
    }
}

QTEST_MAIN(tst_TitleWidget)
#include "tst_titlewidget.moc"
