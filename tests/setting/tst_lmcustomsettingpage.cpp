/*
 * Drives the preferences dialog end to end: each test builds a fresh Page, which opens a
 * SettingDialog, loads the stored values and activates the window, then acts on controls found by
 * object name in the Quick item tree. Results are read back from the dialog's common, page, style
 * and shortcut maps, from the fake store and from the recording actions registry. initTestCase
 * points system-scope QSettings at a temporary folder so that recordClock can clear, or set, the
 * clock program's install path before each test. init also clears the scale factor, so only
 * everyTabAtScale sees one. Most tests are data-driven, with a _data method supplying rows of
 * clicks, names and expected values.
 */
#include "lmclockprogram.h"
#include "qmlwarningguard.h"
#include "settingfixture.h"

#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The preferences page, driven through its own controls as a teacher
// would: clicks on tabs, lists, tiles, switches and sliders.
class tst_LmCustomSettingPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs initTestCase once, init before every test function and every data row, and each
    // slot named X_data supplies the rows for X.
    void initTestCase();
    void init();
    void controlSendsItsCall_data();
    void controlSendsItsCall();
    void sliderSendsWholeNumbers_data();
    void sliderSendsWholeNumbers();
    void storedValuesFillControls_data();
    void storedValuesFillControls();
    void fontNameShownAsPlainText();
    void pageRelabelsOnLanguageChange();
    void activeRoamingButtonSendsNothing();
    void clockTileFollowsInstallation_data();
    void clockTileFollowsInstallation();
    void resetNoticeGoesAway();
    void helpMarksShowTheirNotes_data();
    void helpMarksShowTheirNotes();
    void buttonsEndTheDialog_data();
    void buttonsEndTheDialog();
    void titleRowDragsDialog();
    void changesReachTheScreen();
    void everyTabAtScale_data();
    void everyTabAtScale();

private:
    // A dialog already shown and filled with the stored preferences, built after SettingDialog has
    // wired the store, the registry and the pen answer.
    struct Page : SettingDialog
    {
        Page()
        {
            open();
            // The host loads the whole page once it is built.
            dialog->updateSetting();
            // Tests that wait with qWaitForWindowActive depend on this request.
            dialog->activateWindow();
        }
    };
    // Clicks the centre of the named visible control, retrying the lookup until the control
    // appears.
    static void click(Page &page, const QString &name);
    // Rewrites the system-scope settings that hold the clock program's install path; an empty
    // folder leaves them cleared, which the clock tests treat as not installed.
    static void recordClock(const QString &folder);

    // Backs system-scope QSettings for the whole run, so no test writes the machine's real system
    // settings; the folder is removed with the test object.
    QTemporaryDir m_systemSettings;
};

void tst_LmCustomSettingPage::initTestCase()
{
    // Installed once for the run, before any page is built.
    QmlWarningGuard::install();
    useDemoIcons();
    // Only QSettings objects created after this call use the temporary folder, so it comes first
    // in the run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_systemSettings.path());
    // Set once as an application property; init never resets it.
    qApp->setProperty("frameProportion", "16:9");
}

void tst_LmCustomSettingPage::init()
{
    // An invalid QVariant clears the value everyTabAtScale sets, so one row's scale does not carry
    // into the next test.
    qApp->setProperty("scalefactor", QVariant());
    // Every test starts with no clock installation recorded.
    recordClock(QString());
}

void tst_LmCustomSettingPage::recordClock(const QString &folder)
{
    // Same format and scope that initTestCase redirected, so the file lands in the temporary
    // folder.
    QSettings store(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Roomly"), QStringLiteral("Kitbox"));
    // Removes every key first, so a path recorded by an earlier row never survives.
    store.clear();
    if (!folder.isEmpty())
        store.setValue(LmClockProgram::installPathValue(), folder);
    // Writes the file at once, so a QSettings object the dialog creates later reads the new value.
    store.sync();
}

void tst_LmCustomSettingPage::click(Page &page, const QString &name)
{
    QQuickItem *item = nullptr;
    // A drop-down list's entries appear when it opens.
    QTRY_VERIFY2((item = page.item(name)) != nullptr, qPrintable(name));
    // The scene's origin is the widget's top-left corner, so scene coordinates serve as widget
    // coordinates.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // toPoint rounds: a 101 by 31 item at the scene origin is clicked at 51,16, since 50.5 rounds
    // to 51 and 15.5 to 16.
    QTest::mouseClick(page.dialog->quickWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Each row lists the controls to click in order, which of the four maps must change, the key in it
// and the value expected there.
void tst_LmCustomSettingPage::controlSendsItsCall_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    // The font row depends on the machine: it uses the last family the font database lists, or an
    // empty name, giving the item name "font_", when none exist.
    const QStringList families = QFontDatabase().families();
    const QString lastFamily = families.isEmpty() ? QString() : families.last();

    QTest::newRow("language") << QStringList{"languageBox", "language_ID_SYSTEM_SETUP_ENGLISH"} << "common"
                              << "frameLanguage" << QVariant("en_US");
    QTest::newRow("font") << QStringList{"fontBox", "font_" + lastFamily} << "common" << "frameFont"
                          << QVariant(lastFamily);
    QTest::newRow("font size") << QStringList{"fontSizeBox", "fontSize_30"} << "common" << "frameFontSize"
                               << QVariant("30");
    QTest::newRow("font colour") << QStringList{"fontColor_ID_PAGE_COLOR3"} << "common" << "frameFontColor"
                                 << QVariant("#ff1d11");
    QTest::newRow("teaching pen") << QStringList{"defaultPenBox", "defaultPen_ID_ITEM_STROKE_CHALK"} << "common"
                                  << "frameteachDefaultPen" << QVariant("ID_ITEM_STROKE_CHALK");
    // The stored value is the bool true while the expected one is the string "false", so the row
    // also checks that the switch sends text.
    QTest::newRow("auto-save") << QStringList{"autoSaveSwitch"} << "common" << "frameAutoSave" << QVariant("false");
    QTest::newRow("auto-save minutes") << QStringList{"minutesBox", "minutes_45"} << "common" << "frameAutoSaveTime"
                                       << QVariant("45");
    QTest::newRow("erase gesture") << QStringList{"eraseSwitch"} << "common" << "frameOpenGesture" << QVariant("false");
    // Stored as false, so one click must produce the string "true".
    QTest::newRow("region recognition") << QStringList{"areaSwitch"} << "common" << "frameOpenSpotPenWidth"
                                        << QVariant("true");
    QTest::newRow("template window") << QStringList{"themeSwitch"} << "common" << "frameShowTemplateWindow"
                                     << QVariant("false");
    // Stored as the string "false"; the switch lives on the page tab, hence the tab click first.
    QTest::newRow("reference lines") << QStringList{"tab_page", "rulerSwitch"} << "page" << "frameOpenReferSubline"
                                     << QVariant("true");
    QTest::newRow("reference-line colour") << QStringList{"tab_page", "sublineColor_ID_PAGE_COLOR5"} << "page"
                                           << "frameSublineColor" << QVariant("#19df0e");
    QTest::newRow("roaming") << QStringList{"tab_page", "roveContent"} << "page" << "rovetype"
                             << QVariant("ID_TRANSFORMER_CONTENTROVE");
    QTest::newRow("slide background") << QStringList{"tab_page", "background_ID_PAGE_BLACK"} << "page"
                                      << "frameSlideBackColor" << QVariant("#444444");
    QTest::newRow("pen colour") << QStringList{"tab_draw", "penColor_ID_PAGE_COLOR6"} << "style" << "Color"
                                << QVariant("#179dfe");
    QTest::newRow("line style") << QStringList{"tab_draw", "lineStyle_DashLine"} << "style" << "DashStyle"
                                << QVariant("DashLine");
    QTest::newRow("fill colour") << QStringList{"tab_draw", "fillColor_ID_PAGE_COLOR4"} << "style" << "fillShapeColor"
                                 << QVariant("#fcf600");
    QTest::newRow("border colour") << QStringList{"tab_draw", "borderColor_ID_PAGE_COLOR3"} << "style"
                                   << "borderColor" << QVariant("#ff1d11");
    // Unlike the text values above, border styles are expected as integers.
    QTest::newRow("border style") << QStringList{"tab_draw", "borderStyle_3"} << "style" << "borderStyle" << QVariant(3);
    // The stored border style is 5, so clicking 2 and then 5 ends where the page began; three
    // clicks make the test skip its check that the value differed beforehand.
    QTest::newRow("no border") << QStringList{"tab_draw", "borderStyle_2", "borderStyle_5"} << "style" << "borderStyle"
                               << QVariant(5);
    // The stored key tool is the ruler, so choosing the compass must replace it.
    QTest::newRow("shortcut tool") << QStringList{"tab_shortcut", "tool_ID_TOOL_COMPASS"} << "shortcut"
                                   << "ID_SYSTEM_SETUP_K1" << QVariant("ID_TOOL_COMPASS");
}

void tst_LmCustomSettingPage::controlSendsItsCall()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, map);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    Page page;
    // Picks the map by the row's name; any other name, here "shortcut", falls to the last branch.
    const QVariantMap before = map == "common" ? page.dialog->commonMap()
                               : map == "page"  ? page.dialog->pageMap()
                               : map == "style" ? page.dialog->styleMap()
                                                : page.dialog->shortcutMap();
    // The last of several clicks on one control may come back to the start.
    if (clicks.size() <= 2)
        QVERIFY(before.value(key) != value);
    for (const QString &name : clicks)
        click(page, name);
    const QVariantMap after = map == "common" ? page.dialog->commonMap()
                              : map == "page"  ? page.dialog->pageMap()
                              : map == "style" ? page.dialog->styleMap()
                                               : page.dialog->shortcutMap();
    QTRY_COMPARE(after.value(key), value);
    if (map == "style") {
        // Every drawing value goes with each change, the numbers as numbers.
        const QVariantMap style = page.dialog->styleMap();
        // Both widths are compared with int values, and the map must hold exactly seven keys, so
        // any added or missing key fails the row.
        QCOMPARE(style.value("Width"), QVariant(5));
        QCOMPARE(style.value("borderWidth"), QVariant(2));
        QCOMPARE(style.size(), 7);
    }
    // A drop-down list closes after a pick.
    if (clicks.size() == 2 && clicks.first().endsWith("Box"))
        QTRY_VERIFY(!page.item(clicks.last()));
    // Nothing reaches the store before OK.
    QVERIFY(page.store.writes.isEmpty());
}

// Each row gives the click point as a share of the track and the range the resulting width must
// fall in.
void tst_LmCustomSettingPage::sliderSendsWholeNumbers_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("at"); // share of the track
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("pen, left end") << "penWidthSlider" << "Width" << 0.0 << 3 << 3;
    QTest::newRow("pen, right end") << "penWidthSlider" << "Width" << 1.0 << 30 << 30;
    // Middle rows accept a range rather than one value, here 15 to 18 for a slider whose ends give
    // 3 and 30.
    QTest::newRow("pen, middle") << "penWidthSlider" << "Width" << 0.5 << 15 << 18;
    QTest::newRow("border, left end") << "borderWidthSlider" << "borderWidth" << 0.0 << 1 << 1;
    QTest::newRow("border, right end") << "borderWidthSlider" << "borderWidth" << 1.0 << 100 << 100;
    QTest::newRow("border, middle") << "borderWidthSlider" << "borderWidth" << 0.5 << 45 << 56;
}

void tst_LmCustomSettingPage::sliderSendsWholeNumbers()
{
    QFETCH(QString, slider);
    QFETCH(QString, key);
    QFETCH(double, at);
    QFETCH(int, least);
    QFETCH(int, most);
    Page page;
    click(page, "tab_draw");
    QQuickItem *track = nullptr;
    QTRY_VERIFY((track = page.item(slider)) != nullptr);
    // The usable track lies between the slider's left and right paddings.
    const qreal left = track->property("leftPadding").toReal();
    const qreal room = track->width() - left - track->property("rightPadding").toReal();
    // The ends click the item's first or last pixel to reach the minimum or maximum; a middle
    // point is left plus room times at, e.g. width 200 with paddings 10 and 10 gives room 180 and
    // x = 10 + 90 = 100.
    const QPointF point = track->mapToScene(QPointF(at == 0.0 ? 0 : at == 1.0 ? track->width() - 1 : left + room * at,
                                                    track->height() / 2));
    QTest::mouseClick(page.dialog->quickWidget(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    // Text would arrive as 0: the dialog reads the widths as integers.
    QTRY_VERIFY(page.dialog->styleMap().value(key).toInt() >= least);
    QVERIFY2(page.dialog->styleMap().value(key).toInt() <= most,
             qPrintable(page.dialog->styleMap().value(key).toString()));
    // hostPens gives this pen's Width as a JSON number, and it must still be one after the slider
    // moves; isDouble holds for any JSON number.
    QCOMPARE(page.dialog->getPenjson().value("ID_ITEM_STROKE_SMOOTH").toObject().value("Width").isDouble(),
             true);
}

// Each row names the tab to open first (empty stays on the first tab), the control, the property
// and the value shown; a dotted property reads a property of a sub-object.
void tst_LmCustomSettingPage::storedValuesFillControls_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("shown");
    // The stored font is shown under its Chinese name.
    QTest::newRow("font name") << "" << "fontBox" << "displayText" << QVariant(QString::fromUtf8("微软雅黑"));
    // The stored size "24" and the stored "10" minutes both appear as label IDs.
    QTest::newRow("font size") << "" << "fontSizeBox" << "displayText" << QVariant("ID_FONTSIZE_VALUE24");
    QTest::newRow("auto-save minutes") << "" << "minutesBox" << "displayText" << QVariant("ID_SETTING_TENMINUTE");
    QTest::newRow("auto-save on") << "" << "minutesBox" << "enabled" << QVariant(true);
    // The stored roaming type is the slide one, so roveSlide carries the active colour and
    // roveContent stays white.
    QTest::newRow("active roaming") << "tab_page" << "roveSlide" << "color" << QVariant(QColor("#7ad4b1"));
    QTest::newRow("other roaming") << "tab_page" << "roveContent" << "color" << QVariant(QColor("#ffffff"));
    // The stored background "#ffffff" must mark the white entry.
    QTest::newRow("chosen background") << "tab_page" << "background_ID_PAGE_WHITE" << "border.color"
                                       << QVariant(QColor("#00b266"));
    // The stored border style 5 must mark the matching entry.
    QTest::newRow("no border chosen") << "tab_draw" << "borderStyle_5" << "border.color" << QVariant(QColor("#00b266"));
    // The stored key tool, the ruler, is both checked and marked.
    QTest::newRow("chosen tool") << "tab_shortcut" << "tool_ID_TOOL_RULER" << "checkedFlag" << QVariant(true);
    QTest::newRow("chosen tool's mark") << "tab_shortcut" << "selectedMark_ID_TOOL_RULER" << "visible" << QVariant(true);
    // The icon URL is built from the demo icon folder that useDemoIcons registers.
    QTest::newRow("the key's tool") << "tab_shortcut" << "keyTool" << "source"
                                    << QVariant(QUrl::fromLocalFile(QStringLiteral(QUILLSPAN_DEMO_ICONS) + "/qml/ID_TOOL_RULER.png"));
}

void tst_LmCustomSettingPage::storedValuesFillControls()
{
    QFETCH(QString, tab);
    QFETCH(QString, item);
    QFETCH(QString, property);
    QFETCH(QVariant, shown);
    Page page;
    if (!tab.isEmpty())
        click(page, tab);
    QQuickItem *control = nullptr;
    QTRY_VERIFY((control = page.item(item)) != nullptr);
    QObject *holder = control;
    QString name = property;
    if (property.contains('.')) {
        // For example, "border.color" reads the control's border object, then that object's color.
        holder = control->property(property.section('.', 0, 0).toLatin1()).value<QObject *>();
        name = property.section('.', 1);
    }
    QVERIFY(holder);
    QVariant value = holder->property(name.toLatin1());
    // Both sides become local paths; cleanPath removes doubled separators or dot segments that the
    // joined folder name may carry.
    if (shown.userType() == QMetaType::QUrl)
        QCOMPARE(QUrl(value.toUrl().toString()).toLocalFile(), QDir::cleanPath(shown.toUrl().toLocalFile()));
    else
        QCOMPARE(value, shown);
}

void tst_LmCustomSettingPage::fontNameShownAsPlainText()
{
    Page page;
    const QString stored = QStringLiteral("<b>Bold</b> & <i>Co</i>");
    // Replaces the text-box group after the page has loaded, so updateSetting must reload from the
    // store.
    page.store.values.insert("ID_TEXTBOX_PROPERTY", QVariantMap{{"frameFont", stored}, {"frameFontSize", "24"},
                                                                {"frameFontColor", "#333333"}});
    page.dialog->updateSetting();
    QQuickItem *text = nullptr;
    QTRY_VERIFY((text = page.item("fontBoxText")) != nullptr);
    QTRY_COMPARE(text->property("text").toString(), stored);
    QCOMPARE(text->property("textFormat").toInt(), 0); // Text.PlainText
    // A markup reading would show fewer characters than the name has.
    QCOMPARE(text->property("lineCount").toInt(), 1);
}

void tst_LmCustomSettingPage::pageRelabelsOnLanguageChange()
{
    Page page;
    QQuickItem *title = page.item("title");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QStringLiteral("ID_SETTING_PREFERENCES"));
    // isEmpty returns false because installTranslator sends no LanguageChange event for an empty
    // translator.
    class Words : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        // Any other source gets a null string, which leaves that text untranslated.
        QString translate(const char *, const char *source, const char *, int) const override
        {
            if (QByteArray(source) == "ID_SETTING_PREFERENCES")
                return QStringLiteral("Einstellungen");
            if (QByteArray(source) == "ID_SYSTEM_SETUP_CHINESE")
                return QStringLiteral("Chinesisch");
            return QString();
        }
    } words;
    // Installing sends a LanguageChange event; the page must relabel itself without being
    // reloaded.
    QCoreApplication::installTranslator(&words);
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Einstellungen"));
    // The chosen language's name follows too.
    QTRY_COMPARE(page.item("languageBox")->property("displayText").toString(), QStringLiteral("Chinesisch"));
    // Removing sends another event, and the title must return to its ID.
    QCoreApplication::removeTranslator(&words);
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("ID_SETTING_PREFERENCES"));
}

void tst_LmCustomSettingPage::activeRoamingButtonSendsNothing()
{
    Page page;
    click(page, "tab_page");
    // A mark in the map that only a call from the page would replace.
    page.dialog->slotFQmlsetPage("rovetype", "untouched");
    // The slide button is active because the stored roaming type is the slide one; processEvents
    // lets any queued call arrive before the check.
    click(page, "roveSlide");
    QCoreApplication::processEvents();
    QCOMPARE(page.dialog->pageMap().value("rovetype"), QVariant("untouched"));
    // The inactive button does send its value.
    click(page, "roveContent");
    QCOMPARE(page.dialog->pageMap().value("rovetype"), QVariant("ID_TRANSFORMER_CONTENTROVE"));
    // Now the content button is the active one.
    page.dialog->slotFQmlsetPage("rovetype", "untouched");
    click(page, "roveContent");
    QCOMPARE(page.dialog->pageMap().value("rovetype"), QVariant("untouched"));
}

void tst_LmCustomSettingPage::clockTileFollowsInstallation_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("missing") << false;
    QTest::newRow("installed") << true;
}

void tst_LmCustomSettingPage::clockTileFollowsInstallation()
{
    QFETCH(bool, installed);
    // The folder and its file are removed when the test ends.
    QTemporaryDir folder;
    if (installed) {
        // Creates an empty file with the program's file name, then records the folder as the
        // install path.
        QFile program(QDir(folder.path()).filePath(LmClockProgram::programFileName()));
        QVERIFY(program.open(QIODevice::WriteOnly));
        recordClock(folder.path());
    }
    QVariantMap stored = storedPreferences();
    stored.insert("ID_SYSTEM_SETUP_K1", "ID_TOOL_CLOCK_TIMER");
    Page page;
    // Page's constructor already loaded the default store values, so updateSetting reloads with
    // the clock as the key's tool.
    page.store.values = stored;
    page.dialog->updateSetting();
    click(page, "tab_shortcut");
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = page.item("tool_ID_TOOL_CLOCK_TIMER")) != nullptr);
    // A missing program disables the tile and switches the key's icon to its _DISABLE variant.
    QCOMPARE(tile->isEnabled(), installed);
    const QString icon = page.item("keyTool")->property("source").toUrl().fileName();
    QCOMPARE(icon, installed ? QStringLiteral("ID_TOOL_CLOCK_TIMER.png") : QStringLiteral("ID_TOOL_CLOCK_TIMER_DISABLE.png"));
    // Away from the clock, then a click on its tile.
    click(page, "tool_ID_TOOL_RULER");
    QCOMPARE(page.dialog->shortcutMap().value("ID_SYSTEM_SETUP_K1"), QVariant("ID_TOOL_RULER"));
    QTRY_VERIFY(page.item("selectedMark_ID_TOOL_RULER"));
    QVERIFY(!page.item("selectedMark_ID_TOOL_CLOCK_TIMER"));
    // With the program missing, clicking the disabled tile must leave the ruler chosen.
    click(page, "tool_ID_TOOL_CLOCK_TIMER");
    QCOMPARE(page.dialog->shortcutMap().value("ID_SYSTEM_SETUP_K1"),
             QVariant(installed ? "ID_TOOL_CLOCK_TIMER" : "ID_TOOL_RULER"));
}

void tst_LmCustomSettingPage::resetNoticeGoesAway()
{
    Page page;
    click(page, "resetButton");
    QCOMPARE(page.store.resets, 1);
    // visibleOnly is false so the notice is found even while hidden, and the same pointer can then
    // be watched until it hides.
    QQuickItem *notice = page.item("resetNotice", false);
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    // Allows up to ten seconds for the notice to hide by itself, and the dialog must stay open.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);
    QVERIFY(page.dialog->isVisible());
}

void tst_LmCustomSettingPage::helpMarksShowTheirNotes_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("note");
    QTest::newRow("text box") << "" << "textboxHelp" << "ID_SETTINGS_TEXTBOX_ASK";
    QTest::newRow("region") << "" << "areaHelp" << "ID_SETTING_AREA_TOOLTIP";
    QTest::newRow("reference lines") << "tab_page" << "rulerHelp" << "ID_SETTINGS_RULERLINE_ASK";
    QTest::newRow("roaming") << "tab_page" << "roverHelp" << "ID_SETTINGS_ROVER_ASK";
    QTest::newRow("shapes") << "tab_draw" << "shapeHelp" << "ID_SETTINGS_SHAPE_ASK";
    QTest::newRow("fill") << "tab_draw" << "fillHelp" << "ID_SETTINGS_SHAPE_FILL_ASK";
}

void tst_LmCustomSettingPage::helpMarksShowTheirNotes()
{
    QFETCH(QString, tab);
    QFETCH(QString, mark);
    QFETCH(QString, note);
    Page page;
    // Waits for exposure so the hover moves below reach the scene.
    QVERIFY(QTest::qWaitForWindowExposed(page.dialog));
    if (!tab.isEmpty())
        click(page, tab);
    QQuickItem *help = nullptr;
    QTRY_VERIFY((help = page.item(mark)) != nullptr);
    QVERIFY(!page.item("tip"));
    QQuickWidget *view = page.dialog->quickWidget();
    const QPoint over = help->mapToScene(QPointF(help->width() / 2, help->height() / 2)).toPoint();
    // Starts 40 pixels to the left so the next move enters the mark instead of beginning on it.
    QTest::mouseMove(view, over - QPoint(40, 0));
    QTest::mouseMove(view, over);
    QQuickItem *tip = nullptr;
    QTRY_VERIFY((tip = page.item("tip")) != nullptr);
    // tipText is searched within the tip only.
    QCOMPARE(SettingDialog::findItem(tip, "tipText", true)->property("text").toString(), note);
    // Sixty pixels below leaves the mark, and the tip must disappear.
    QTest::mouseMove(view, over + QPoint(0, 60));
    QTRY_VERIFY(!page.item("tip"));
}

void tst_LmCustomSettingPage::buttonsEndTheDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("finished"); // runs of the finish command
    QTest::newRow("OK") << "okButton" << 1;
    QTest::newRow("Cancel") << "cancelButton" << 0;
    QTest::newRow("close") << "closeButton" << 0;
}

void tst_LmCustomSettingPage::buttonsEndTheDialog()
{
    QFETCH(QString, button);
    QFETCH(int, finished);
    Page page;
    // Flips the erase gesture away from its stored true.
    click(page, "eraseSwitch");
    click(page, button);
    // The QPointer becomes null once the dialog is deleted; the fixture's destructor then deletes
    // a null pointer, which does nothing.
    QTRY_VERIFY(page.dialog.isNull());
    QCOMPARE(page.registry.action("ID_SETTING_PREFERENCES_FINISH")->executeCount(), finished);
    // After OK the store holds the flipped false; Cancel and close leave the stored true.
    QCOMPARE(page.store.values.value("frameOpenGesture"), QVariant(!finished));
}

void tst_LmCustomSettingPage::titleRowDragsDialog()
{
    Page page;
    QVERIFY(QTest::qWaitForWindowActive(page.dialog));
    const QPoint start = page.dialog->pos();
    QQuickWidget *view = page.dialog->quickWidget();
    QQuickItem *title = page.item("titleDrag");
    // Grips the title row 100 pixels in from its left edge.
    const QPoint grip = title->mapToScene(QPointF(100, title->height() / 2)).toPoint();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, grip);
    // The hand-built event holds the left button in its buttons, so the drag sees a pressed button
    // during the move.
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(30, 20), view->mapToGlobal(grip + QPoint(30, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    // Released at the original grip; the dialog must still have moved by exactly 30,20.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, grip);
    QTRY_COMPARE(page.dialog->pos(), start + QPoint(30, 20));
}

// What the window system shows, not what the page would draw if asked:
// the dialog's shadow must not freeze the page's picture.
void tst_LmCustomSettingPage::changesReachTheScreen()
{
    Page page;
    QVERIFY(QTest::qWaitForWindowActive(page.dialog));
    QScreen *screen = page.dialog->screen();
    // Grabs the pixels the window system shows for the dialog's native window.
    const auto shown = [&] { return screen->grabWindow(page.dialog->winId()).toImage(); };
    // Retried until the window yields a non-null image.
    QTRY_VERIFY(!shown().isNull());
    const QImage before = shown();
    click(page, "tab_shortcut");
    // A tab switch, and then a tool click, must each change the shown pixels.
    QTRY_VERIFY(shown() != before);
    const QImage shortcut = shown();
    click(page, "tool_ID_TOOL_COMPASS");
    QTRY_VERIFY(shown() != shortcut);
}

void tst_LmCustomSettingPage::everyTabAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("2.0") << 2.0;
}

void tst_LmCustomSettingPage::everyTabAtScale()
{
    QFETCH(double, scale);
    qApp->setProperty("scalefactor", scale);
    Page page;
    QVERIFY(QTest::qWaitForWindowExposed(page.dialog));
    // The inner size is the dialog's size less 10 times the scale, truncated: at 2.0 an 800-wide
    // dialog gives 780.
    QCOMPARE(page.dialog->getWidth(), int(page.dialog->width() - 10 * scale));
    QCOMPARE(page.dialog->getHeight(), int(page.dialog->height() - 10 * scale));
    QQuickItem *root = page.dialog->quickWidget()->rootObject();
    // The page fills the frame inside the shadow's margin.
    QTRY_COMPARE(root->size(), QSizeF(page.dialog->quickWidget()->size()));
    // The page widget may be at most 12 times the scale narrower than that inner width.
    QVERIFY(page.dialog->quickWidget()->width() >= page.dialog->getWidth() - 12 * scale);
    for (const char *tab : {"tab_page", "tab_draw", "tab_shortcut", "tab_common"}) {
        click(page, tab);
        // For example, "tab_page" drops its first four characters to give "page", then becomes
        // "pageTab".
        const QString box = QString::fromLatin1(tab).mid(4) + "Tab";
        QTRY_VERIFY(page.item(box));
        // The tab's content lies inside the page.
        QQuickItem *content = page.item(box);
        // Maps the content's children bounds into scene coordinates for comparison with the root's
        // rectangle.
        const QRectF area = content->mapRectToScene(content->childrenRect());
        QVERIFY2(QRectF(0, 0, root->width(), root->height()).contains(area),
                 qPrintable(QStringLiteral("%1 reaches %2,%3").arg(box).arg(area.right()).arg(area.bottom())));
    }
}

// Builds the application object and runs every private slot in declaration order.
QTEST_MAIN(tst_LmCustomSettingPage)
#include "tst_lmcustomsettingpage.moc"
