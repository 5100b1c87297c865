/*
 * Checks the demo's preferences dialog end to end. Each opener brings up a single
 * LmCustomSettingWidget, choices clicked in its QML page act on the demo once OK stores them, and
 * reset and the side key go through the config store. Tests find the DemoPreferences object on the
 * window by object name. They click page items, found by name through DemoPreferences::pageItem,
 * at their centres.
 */
#include "demopreferences.h"
#include "demowindowfixture.h"

#include "democommandregistry.h"
#include "demoslide.h"
#include "lmcustomsettingwidget.h"
#include "qmlwarningguard.h"

#include <QImage>
#include <QMenuBar>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStatusBar>

// The demo's preferences: the commands and the menu entry that open the
// dialog, and every setting acting on the demo as soon as OK stores it.
class tst_DemoPreferences : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    // The scalefactor property lives on qApp and outlasts each fixture, so it is cleared after
    // every test.
    void cleanup() { qApp->setProperty("scalefactor", QVariant()); }
    void openers_data();
    void openers();
    void okActsOnTheDemo_data();
    void okActsOnTheDemo();
    void languageSwitchesLive();
    void resetHoldsAfterRestart();
    void sideKeyStartsTheChosenTool();

private:
    // Found by object name, so this returns null if the window made none; openers checks for that.
    static DemoPreferences *preferences(DemoWindowFixture &demo)
    {
        return demo.window->findChild<DemoPreferences *>(QStringLiteral("demoPreferences"));
    }
    static void click(LmCustomSettingWidget *dialog, const QString &name)
    {
        QQuickItem *item = nullptr;
        // Waits until the named item exists, and prints the name on failure.
        QTRY_VERIFY2((item = DemoPreferences::pageItem(dialog, name)) != nullptr,
                     qPrintable(name));
        // The item's centre is mapped into scene coordinates, which match the QQuickWidget's
        // widget coordinates, and the click is sent to the widget.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(dialog->quickWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
};

void tst_DemoPreferences::openers_data()
{
    QTest::addColumn<QString>("opener"); // a command, or "menu"
    QTest::newRow("title bar's command") << "IDR_SETUP";
    QTest::newRow("file menu's command") << "ID_CUSTOMIZE_CONFIGURATION_INTERFACE";
    QTest::newRow("the demo's menu") << "menu";
}

void tst_DemoPreferences::openers()
{
    QFETCH(QString, opener);
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    DemoPreferences *demoPreferences = preferences(demo);
    QVERIFY(demoPreferences);
    if (opener == "menu") {
        // The first menu-bar entry is the file menu, and it must hold the preferences action.
        QMenu *file = demo.window->menuBar()->actions().first()->menu();
        QVERIFY(file->actions().contains(demoPreferences->menuAction()));
        demoPreferences->menuAction()->trigger();
    } else {
        demo.window->commands()->command(opener)->execute();
    }
    // QPointer lets the test see the dialog being deleted after Cancel.
    QPointer<LmCustomSettingWidget> dialog = demoPreferences->dialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->quickWidget()->status(), QQuickWidget::Ready);
    // Asked again, the open dialog comes forward: there is one.
    demo.window->commands()->command("IDR_SETUP")->execute();
    QCOMPARE(demoPreferences->dialog(), dialog.data());
    click(dialog, "cancelButton");
    // Cancel destroys the dialog rather than just hiding it.
    QTRY_VERIFY(dialog.isNull());
}

void tst_DemoPreferences::okActsOnTheDemo_data()
{
    // Each row clicks the named page items in order, then OK, and names the effect to check.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("check");
    QTest::newRow("page colour") << QStringList{"tab_page", "background_ID_PAGE_BLACK"} << "pageColour";
    QTest::newRow("reference lines") << QStringList{"tab_page", "rulerSwitch"} << "referenceLines";
    QTest::newRow("pen for new strokes") << QStringList{"tab_draw", "penColor_ID_PAGE_COLOR6", "lineStyle_DashLine"}
                                         << "strokePen";
    QTest::newRow("no border for new shapes") << QStringList{"tab_draw", "borderStyle_5"} << "shapeBorder";
    QTest::newRow("text box colour") << QStringList{"fontColor_ID_PAGE_COLOR3"} << "textColour";
    QTest::newRow("teaching pen") << QStringList{"defaultPenBox", "defaultPen_ID_ITEM_STROKE_CHALK"} << "teachingPen";
    QTest::newRow("auto-save") << QStringList{"autoSaveSwitch", "minutesBox", "minutes_15"} << "autoSave";
}

void tst_DemoPreferences::okActsOnTheDemo()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, check);
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    DemoPreferences *demoPreferences = preferences(demo);
    // Counts changed signals over the whole edit, to check it fires once or not at all.
    QSignalSpy drawing(demoPreferences->drawingDefaults(), &DemoDrawingDefaults::changed);
    QVERIFY(!demoPreferences->autoSave()->isActive());
    LmCustomSettingWidget *dialog = demoPreferences->open();
    for (const QString &name : clicks)
        click(dialog, name);
    click(dialog, "okButton");
    // The checks start only once OK has closed the dialog.
    QTRY_VERIFY(!demoPreferences->dialog());

    DemoCanvas *canvas = demo.window->canvas();
    if (check == "pageColour") {
        QCOMPARE(canvas->pageColour(), QColor("#444444"));
        // Every page is that colour, in the navigator and exports too, and
        // so is a page added afterwards.
        demo.window->commands()->command(QStringLiteral("ID_LM_SLIDER_NEW_PAGE"))->execute();
        // Row 0, row 2 and the newly added last page are each rendered and sampled 3 pixels in
        // from the left and 4 up from the bottom.
        for (int row : {0, 2, demo.document.getSlideCount() - 1}) {
            DemoSlide *page = demo.document.slide(row);
            const QImage image = page->pageImage(page->sceneRect());
            QCOMPARE(image.pixelColor(3, image.height() - 4), QColor("#444444"));
        }
    }
    else if (check == "referenceLines")
        QVERIFY(canvas->referenceLinesShown());
    else if (check == "teachingPen")
        QCOMPARE(qApp->property("frameteachDefaultPen"), QVariant("ID_ITEM_STROKE_CHALK"));
    else if (check == "autoSave")
        QVERIFY(demoPreferences->autoSave()->isActive() && demoPreferences->autoSave()->intervalMinutes() == 15);
    else if (check == "strokePen") {
        // These colours are the values the clicked palette entries give in the demo.
        QCOMPARE(demoPreferences->drawingDefaults()->strokePen().color(), QColor("#179dfe"));
        QCOMPARE(demoPreferences->drawingDefaults()->strokePen().style(), Qt::DashLine);
        // The host's pens carry the edit too.
        QCOMPARE(demoPreferences->pens().value("ID_ITEM_STROKE_SMOOTH").toObject().value("Color").toString(),
                 QStringLiteral("#179dfe"));
    } else if (check == "shapeBorder")
        QCOMPARE(demoPreferences->drawingDefaults()->shapeBorder().style(), Qt::NoPen);
    else if (check == "textColour")
        QCOMPARE(demoPreferences->drawingDefaults()->textColour(), QColor("#ff1d11"));
    // The drawing defaults tell their users once when any of theirs changed.
    const bool drawingEdit = check == "strokePen" || check == "shapeBorder" || check == "textColour"
                             || check == "teachingPen";
    QCOMPARE(drawing.count(), drawingEdit ? 1 : 0);
}

void tst_DemoPreferences::languageSwitchesLive()
{
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    QCOMPARE(demo.window->language(), QStringLiteral("en"));
    // The file menu's title before the switch, kept to see it translated afterwards.
    const QString fileMenu = demo.window->menuBar()->actions().first()->text();
    LmCustomSettingWidget *dialog = preferences(demo)->open();
    click(dialog, "languageBox");
    click(dialog, "language_ID_SYSTEM_SETUP_CHINESE");
    click(dialog, "okButton");
    QTRY_COMPARE(demo.window->language(), QStringLiteral("zh_CN"));
    QTRY_VERIFY(demo.window->menuBar()->actions().first()->text() != fileMenu);
    // The choice is also stored in the config under frameLanguage.
    QCOMPARE(demo.config->getValue("frameLanguage"), QVariant("zh_CN"));
    // The window's own language menu and the preferences agree next time.
    demo.window->setLanguage("en");
    dialog = preferences(demo)->open();
    // The language box reports the window's current language through its displayText.
    QTRY_COMPARE(DemoPreferences::pageItem(dialog, "languageBox")->property("displayText"),
                 QVariant("English"));
    dialog->close();
}

void tst_DemoPreferences::resetHoldsAfterRestart()
{
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    demo.config->setValue("frameSlideBackColor", "#0f261e");
    demo.config->setValue("ID_SYSTEM_SETUP_K1", "ID_TOOL_COMPASS");
    demo.config->setValue("whatsNewSeenVersion", "9.9");
    // apply pushes the store's values onto the demo, as the page colour below shows.
    preferences(demo)->apply();
    QCOMPARE(demo.window->canvas()->pageColour(), QColor("#0f261e"));
    LmCustomSettingWidget *dialog = preferences(demo)->open();
    click(dialog, "resetButton");
    // The demo follows at once, and the store's file holds the defaults.
    QCOMPARE(demo.window->canvas()->pageColour(), QColor(Qt::white));
    // A second store, read from the same file, shows what a restart would load.
    DemoConfigStore restarted(demo.settings.filePath("settings.json"));
    QCOMPARE(restarted.getValue("frameSlideBackColor"), QVariant("#ffffff"));
    QCOMPARE(restarted.getValue("ID_SYSTEM_SETUP_K1"), DemoConfigStore::defaults().value("ID_SYSTEM_SETUP_K1"));
    // What the demo keeps for itself is no setting: a reset leaves it.
    QCOMPARE(restarted.getValue("whatsNewSeenVersion"), QVariant("9.9"));
    dialog->close();
}

void tst_DemoPreferences::sideKeyStartsTheChosenTool()
{
    DemoWindowFixture demo;
    QVERIFY(demo.show());
    LmCustomSettingWidget *dialog = preferences(demo)->open();
    click(dialog, "tab_shortcut");
    click(dialog, "tool_ID_TOOL_COMPASS");
    click(dialog, "okButton");
    QTRY_VERIFY(!preferences(demo)->dialog());
    // OK has stored the chosen tool as the side-key tool.
    QCOMPARE(preferences(demo)->sideKeyTool(), QStringLiteral("ID_TOOL_COMPASS"));
    QVERIFY(demo.show());
    QSignalSpy ran(demo.window->commands(), &DemoCommandRegistry::commandExecuted);
    // F9 acts as the side key.
    QTest::keyClick(demo.window.get(), Qt::Key_F9);
    // The tool's command when the demo has one, otherwise word of the key.
    if (demo.window->commands()->command("ID_TOOL_COMPASS")) {
        QCOMPARE(ran.count(), 1);
        QCOMPARE(ran.first().first().toString(), QStringLiteral("ID_TOOL_COMPASS"));
    } else {
        // In the words the preferences page gives the tool.
        const QString words = QCoreApplication::translate("settingqml", "ID_TOOL_COMPASS");
        QVERIFY2(demo.window->statusBar()->currentMessage().contains(words),
                 qPrintable(demo.window->statusBar()->currentMessage()));
    }
}

QTEST_MAIN(tst_DemoPreferences)
#include "tst_demopreferences.moc"
