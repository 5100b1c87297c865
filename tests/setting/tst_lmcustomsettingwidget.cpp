/*
 * Drives LmCustomSettingWidget, the preferences dialog, through a SettingDialog fixture. The
 * fixture's fake store logs reads, writes, resets and saves, and its action registry logs each
 * command call. Each test builds a host and often opens it. It then feeds edits through the
 * slotFQml* slots the QML page calls and presses OK, Cancel, Close or Reset. Finally it checks the
 * store, the host notifications and the signals the dialog sends back to the page. After closing,
 * the dialog is deleted later, so the tests poll a QPointer until it is null.
 */
#include "qmlwarningguard.h"
#include "settingfixture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A host command that can ask the open preferences dialog to close.
class CloseProcessAction : public RecordingAction
{
    Q_OBJECT
public:
    using RecordingAction::RecordingAction;
Q_SIGNALS:
    // Tests emit this directly to see whether the dialog reacts, hidden or shown.
    void sglCloseSettingWgt();
};

// Answers the process command id with the closable action, so the dialog can connect to its
// signal; every other id falls back to the recording registry.
class ProcessRegistry : public RecordingActionsManager
{
public:
    ILmAction *getAction(QString commandId) override
    {
        if (commandId == QLatin1String("ID_CHANGED_SETTING_PROCESS"))
            return &process;
        return RecordingActionsManager::getAction(commandId);
    }
    // Built with the same id that getAction matches, so looking up that id returns this very
    // object.
    CloseProcessAction process{QStringLiteral("ID_CHANGED_SETTING_PROCESS")};
};

// Parses a JSON literal into an object; text that is not a JSON object yields an empty object, so
// every literal passed here must be well-formed.
QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

} // namespace

// The preferences dialog between its page and the host's store: loading,
// the page's edits, OK, Cancel, Reset, its life and its look when active.
class tst_LmCustomSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void languageChoice_data();
    void languageChoice();
    void stylePens_data();
    void stylePens();
    void loadOrder();
    void okWithoutEdits_data();
    void okWithoutEdits();
    void okWritesOneEdit_data();
    void okWritesOneEdit();
    void notificationsAreCumulative();
    void fontNameTravelsAsBase64();
    void resetWritesDefaults();
    void cancelAndCloseReload_data();
    void cancelAndCloseReload();
    void hostProcessClosesDialog();
    void classPointerFollowsDialogs();
    void activationShift_data();
    void activationShift();
};

// Runs once before all tests; the QML warning guard, the demo icons and the frameProportion
// property are application-wide and stay in place for every test.
void tst_LmCustomSettingWidget::initTestCase()
{
    QmlWarningGuard::install();
    useDemoIcons();
    qApp->setProperty("frameProportion", "16:9");
}

// The three ID_SYSTEM_SETUP_* keys the page knows map to locale codes; any other text, whether a
// locale or an unknown key, is kept unchanged.
void tst_LmCustomSettingWidget::languageChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Chinese") << "ID_SYSTEM_SETUP_CHINESE" << "zh_CN";
    QTest::newRow("English") << "ID_SYSTEM_SETUP_ENGLISH" << "en_US";
    QTest::newRow("Mongolian") << "ID_SYSTEM_SETUP_MN" << "mn";
    QTest::newRow("a locale") << "de_DE" << "de_DE";
    QTest::newRow("another key") << "ID_SYSTEM_SETUP_FRENCH" << "ID_SYSTEM_SETUP_FRENCH";
}

void tst_LmCustomSettingWidget::languageChoice()
{
    QFETCH(QString, choice);
    QFETCH(QString, kept);
    SettingDialog host;
    // The mapping happens as the edit arrives, before OK, so commonMap already holds the mapped
    // value.
    host.dialog->slotFQmlsetCommon("frameLanguage", choice);
    QCOMPARE(host.dialog->commonMap().value("frameLanguage").toString(), kept);
    // OK stores it as kept.
    host.dialog->slotFQmlClickedOK();
    QCOMPARE(host.store.values.value("frameLanguage").toString(), kept);
}

// Each row takes a brush snapshot with initJsonBrush(hostPens()), then sets the host's current
// pens with setPenJson, then sends one style edit; pensAfter is what getPenjson must then return.
void tst_LmCustomSettingWidget::stylePens_data()
{
    QTest::addColumn<QJsonObject>("edit");
    QTest::addColumn<QJsonObject>("pensBefore"); // what the host answers; its snapshot is hostPens()
    QTest::addColumn<QJsonObject>("pensAfter");
    QTest::addColumn<int>("width");

    const QJsonObject full = json(R"({"Color": "#ff1d11", "Width": 12, "DashStyle": "DashLine", "borderWidth": 4,
        "borderColor": "#000000", "fillShapeColor": "#179dfe", "borderStyle": 2})");
    // Width 12 and Color #ff1d11 from the edit reach all four pens, while each pen's own extra
    // keys (Smoothing, Pressure, Cap) survive.
    QTest::newRow("every value") << full << hostPens() << json(R"({
        "ID_ITEM_STROKE_SMOOTH": {"Width": 12, "Color": "#ff1d11", "DashStyle": "DashLine", "Smoothing": 2},
        "ID_ITEM_GEOMETRY_FREEHAND": {"Width": 12, "Color": "#ff1d11"},
        "ID_ITEM_STROKE_BRUSH": {"Width": 12, "Color": "#ff1d11", "Pressure": true},
        "ID_ITEM_STROKE_PAI": {"Width": 12, "Color": "#ff1d11", "Cap": "RoundCap"}})") << 12;

    QJsonObject noWidth = full;
    noWidth.remove("Width");
    // Without Width in the edit, each pen keeps its width from the host's answer (3, 4, 6, 8), and
    // styleMap's Width is expected to equal 0.
    QTest::newRow("no width: the pens keep theirs") << noWidth << hostPens() << json(R"({
        "ID_ITEM_STROKE_SMOOTH": {"Width": 3, "Color": "#ff1d11", "DashStyle": "DashLine", "Smoothing": 2},
        "ID_ITEM_GEOMETRY_FREEHAND": {"Width": 4, "Color": "#ff1d11"},
        "ID_ITEM_STROKE_BRUSH": {"Width": 6, "Color": "#ff1d11", "Pressure": true},
        "ID_ITEM_STROKE_PAI": {"Width": 8, "Color": "#ff1d11", "Cap": "RoundCap"}})") << 0;

    // A pen the host did not describe gets the page's values; the chalk's
    // cap always comes from the snapshot, not from the host's last answer.
    QJsonObject partial = hostPens();
    // Dropping freehand and swapping the chalk entry shows which source each output key comes
    // from.
    partial.remove("ID_ITEM_GEOMETRY_FREEHAND");
    partial.insert("ID_ITEM_STROKE_PAI", json(R"({"Width": 8, "Color": "#ffffff", "Cap": "FlatCap"})"));
    QTest::newRow("a pen missing, a cap changed") << full << partial << json(R"({
        "ID_ITEM_STROKE_SMOOTH": {"Width": 12, "Color": "#ff1d11", "DashStyle": "DashLine", "Smoothing": 2},
        "ID_ITEM_GEOMETRY_FREEHAND": {"Width": 12, "Color": "#ff1d11"},
        "ID_ITEM_STROKE_BRUSH": {"Width": 12, "Color": "#ff1d11", "Pressure": true},
        "ID_ITEM_STROKE_PAI": {"Width": 12, "Color": "#ff1d11", "Cap": "RoundCap"}})") << 12;
}

void tst_LmCustomSettingWidget::stylePens()
{
    QFETCH(QJsonObject, edit);
    QFETCH(QJsonObject, pensBefore);
    QFETCH(QJsonObject, pensAfter);
    QFETCH(int, width);
    SettingDialog host;
    // The snapshot is taken first, so it stays hostPens() even in the row whose setPenJson answer
    // differs from it.
    host.dialog->initJsonBrush(hostPens());
    host.dialog->setPenJson(pensBefore);
    host.dialog->slotFQmlsetStyle(edit);
    QCOMPARE(host.dialog->getPenjson(), pensAfter);
    const QVariantMap style = host.dialog->styleMap();
    // Width is the only style value that varies by row; the others come straight from the edit,
    // with the border values kept as ints.
    QCOMPARE(style.value("Width"), QVariant(width));
    QCOMPARE(style.value("Color"), QVariant("#ff1d11"));
    QCOMPARE(style.value("DashStyle"), QVariant("DashLine"));
    QCOMPARE(style.value("borderWidth"), QVariant(4));
    QCOMPARE(style.value("borderStyle"), QVariant(2));
    QCOMPARE(style.value("fillShapeColor"), QVariant("#179dfe"));
}

// The expected list fixes the exact order of reads in initWindows and shows that loading writes
// nothing.
void tst_LmCustomSettingWidget::loadOrder()
{
    SettingDialog host;
    QSignalSpy common(host.dialog, &LmCustomSettingWidget::updatecommonSet);
    QSignalSpy page(host.dialog, &LmCustomSettingWidget::updatepageSet);
    QSignalSpy style(host.dialog, &LmCustomSettingWidget::updateStyleSet);
    QSignalSpy shortcut(host.dialog, &LmCustomSettingWidget::updateshortcutSet);
    QSignalSpy screen(host.dialog, &LmCustomSettingWidget::updateIsRunInScreenState);
    host.dialog->initWindows({});
    // The log also records the signalGetPenProperty(LmCustomSettingWidget) entry, which fixes that
    // request between the page keys and ID_PEN_PROPERTY.
    QCOMPARE(host.store.reads,
             QStringList({"frameLanguage", "ID_TEXTBOX_PROPERTY", "frameOpenGesture", "ID_AUTOSAVE_PROPERTY",
                          "frameShowTemplateWindow", "frameOpenSpotPenWidth", "frameteachDefaultPen",
                          "frameSlideBackColor", "frameSublineColor", "rovetype", "frameOpenReferSubline",
                          "signalGetPenProperty(LmCustomSettingWidget)", "ID_PEN_PROPERTY", "ID_BORDER_PROPERTY",
                          "ID_SYSTEM_SETUP_K1"}));
    // The common and drawing values reach the page; the page and shortcut
    // maps are filled without telling it.
    QCOMPARE(common.count(), 1);
    QCOMPARE(style.count(), 1);
    QCOMPARE(page.count(), 0);
    QCOMPARE(shortcut.count(), 0);
    QCOMPARE(screen.count(), 1);
    QCOMPARE(host.dialog->pageMap().value("rovetype"), QVariant("ID_TRANSFORMER_SLIDEROVE"));
    QCOMPARE(host.dialog->shortcutMap().value("ID_SYSTEM_SETUP_K1"), QVariant("ID_TOOL_RULER"));
    // The QML page is already Ready when initWindows returns, without waiting.
    QCOMPARE(host.dialog->quickWidget()->status(), QQuickWidget::Ready);
    QVERIFY(host.store.writes.isEmpty());
}

void tst_LmCustomSettingWidget::okWithoutEdits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("a language the page offers") << "zh_CN";
    QTest::newRow("Mongolian") << "mn";
    // The page has no choice for it: nothing was chosen, nothing is written.
    QTest::newRow("a language the page does not know") << "de_DE";
}

// Even with no edits, OK writes only the page fit mode frameChangeType. The stored language stays
// as it was, the store is not saved and the host is not notified.
void tst_LmCustomSettingWidget::okWithoutEdits()
{
    QFETCH(QString, language);
    QVariantMap stored = storedPreferences();
    stored.insert("frameLanguage", language);
    SettingDialog host(stored);
    host.open();
    host.dialog->slotFQmlClickedOK();
    QCOMPARE(host.store.writes, (QList<QPair<QString, QVariant>>{{"frameChangeType", "ID_PAGE_SELF_ADAPT"}}));
    QCOMPARE(host.store.values.value("frameLanguage").toString(), language);
    QCOMPARE(host.store.saves, 0);
    QVERIFY(host.notifications().isEmpty());
    // The finish command is first given the preparing scenario and then executed; this two-call
    // order is what is asserted.
    const QList<RecordingAction::Call> finish = host.registry.action("ID_SETTING_PREFERENCES_FINISH")->calls;
    QCOMPARE(finish.size(), 2);
    QCOMPARE(finish.at(0).kind, QStringLiteral("setParameters"));
    QCOMPARE(finish.at(0).params, json(R"({"scenario": "ID_SCENARIO_PREPARING"})"));
    QCOMPARE(finish.at(1).kind, QStringLiteral("execute()"));
    // The dialog hides at once but is deleted later, so the null check has to poll.
    QVERIFY(host.dialog->isHidden());
    QTRY_VERIFY(host.dialog.isNull());
}

// Each row names the slot that receives the edit (common, page or shortcut), the key and text
// sent, the key and value the store must then hold, and the one record the host is told of.
void tst_LmCustomSettingWidget::okWritesOneEdit_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("storeKey");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QJsonObject>("notified"); // the record; empty: no notification

    QTest::newRow("default pen") << "common" << "frameteachDefaultPen" << "ID_ITEM_STROKE_CHALK"
                                 << "frameteachDefaultPen" << QVariant("ID_ITEM_STROKE_CHALK")
                                 << json(R"({"frameteachDefaultPen": "ID_ITEM_STROKE_CHALK"})");
    // A common key can land inside a grouped entry: frameAutoSaveTime is written into the
    // ID_AUTOSAVE_PROPERTY map next to the stored frameAutoSave true, and the record carries the
    // whole group.
    QTest::newRow("auto-save time") << "common" << "frameAutoSaveTime" << "30" << "ID_AUTOSAVE_PROPERTY"
                                    << QVariant(QVariantMap{{"frameAutoSave", true}, {"frameAutoSaveTime", "30"}})
                                    << json(R"({"ID_AUTOSAVE_PROPERTY": {"frameAutoSave": true, "frameAutoSaveTime": "30"}})");
    // frameShowTemplateWindow stays the text false in both store and record, while
    // frameOpenReferSubline below is stored as text but reported as a JSON bool.
    QTest::newRow("template window") << "common" << "frameShowTemplateWindow" << "false" << "frameShowTemplateWindow"
                                     << QVariant("false") << json(R"({"frameShowTemplateWindow": "false"})");
    QTest::newRow("reference lines") << "page" << "frameOpenReferSubline" << "true" << "frameOpenReferSubline"
                                     << QVariant("true") << json(R"({"frameOpenReferSubline": true})");
    QTest::newRow("roaming") << "page" << "rovetype" << "ID_TRANSFORMER_CONTENTROVE" << "rovetype"
                             << QVariant("ID_TRANSFORMER_CONTENTROVE")
                             << json(R"({"rovetype": "ID_TRANSFORMER_CONTENTROVE"})");
    // The slide background is written and saved like the others, but it yields no record.
    QTest::newRow("slide background, told nobody") << "page" << "frameSlideBackColor" << "#444444"
                                                   << "frameSlideBackColor" << QVariant("#444444") << QJsonObject();
    QTest::newRow("shortcut") << "shortcut" << "ID_SYSTEM_SETUP_K1" << "ID_TOOL_COMPASS" << "ID_SYSTEM_SETUP_K1"
                              << QVariant("ID_TOOL_COMPASS") << json(R"({"ID_SYSTEM_SETUP_K1": "ID_TOOL_COMPASS"})");
}

void tst_LmCustomSettingWidget::okWritesOneEdit()
{
    QFETCH(QString, map);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, storeKey);
    QFETCH(QVariant, stored);
    QFETCH(QJsonObject, notified);
    SettingDialog host;
    host.open();
    if (map == "common")
        host.dialog->slotFQmlsetCommon(key, value);
    else if (map == "page")
        host.dialog->slotFQmlsetPage(key, value);
    else
        host.dialog->slotFQmlsetShortcut(key, value);
    host.dialog->slotFQmlClickedOK();
    // The common settings are written before the page's fit mode, the rest after it.
    const QPair<QString, QVariant> edit{storeKey, stored};
    const QPair<QString, QVariant> fit{"frameChangeType", "ID_PAGE_SELF_ADAPT"};
    const QList<QPair<QString, QVariant>> writes = map == "common" ? QList<QPair<QString, QVariant>>{edit, fit}
                                                                    : QList<QPair<QString, QVariant>>{fit, edit};
    QCOMPARE(host.store.writes, writes);
    // Unlike OK without edits, one real edit leads to exactly one save.
    QCOMPARE(host.store.saves, 1);
    QCOMPARE(host.notifications(), notified.isEmpty() ? QList<QJsonObject>() : QList<QJsonObject>{notified});
}

// Each host notification carries every change made so far in the session, so the second record
// still holds the language. Both records hold the mapped en_US, and the gesture text false arrives
// as a bool.
void tst_LmCustomSettingWidget::notificationsAreCumulative()
{
    SettingDialog host;
    host.open();
    host.dialog->slotFQmlsetCommon("frameLanguage", "ID_SYSTEM_SETUP_ENGLISH");
    host.dialog->slotFQmlsetCommon("frameOpenGesture", "false");
    // A border style sent as a number against the stored int is no change.
    QJsonObject style = json(R"({"Color": "#ff1d11", "Width": 5, "DashStyle": "SolidLine", "borderWidth": 2,
        "borderColor": "#000000", "fillShapeColor": "#179dfe", "borderStyle": 5})");
    host.dialog->slotFQmlsetStyle(style);
    host.dialog->slotFQmlClickedOK();
    // Two edits give two records; the unchanged style adds none.
    const QList<QJsonObject> expected{json(R"({"frameLanguage": "en_US"})"),
                                      json(R"({"frameLanguage": "en_US", "frameOpenGesture": false})")};
    QCOMPARE(host.notifications(), expected);
    QCOMPARE(host.store.values.value("frameLanguage"), QVariant("en_US"));
    QCOMPARE(host.store.values.value("frameOpenGesture"), QVariant(false));
    // All edits in the session share one save at OK.
    QCOMPARE(host.store.saves, 1);
}

// The stored font name is non-ASCII. Editing only the colour rewrites the whole textbox group. The
// store keeps the name as plain text, while the notification carries the Base64 of its UTF-8
// bytes.
void tst_LmCustomSettingWidget::fontNameTravelsAsBase64()
{
    QVariantMap stored = storedPreferences();
    stored.insert("ID_TEXTBOX_PROPERTY", QVariantMap{{"frameFont", QString::fromUtf8("微软雅黑")},
                                                     {"frameFontSize", "24"}, {"frameFontColor", "#333333"}});
    SettingDialog host(stored);
    host.open();
    host.dialog->slotFQmlsetCommon("frameFontColor", "#ff1d11");
    host.dialog->slotFQmlClickedOK();
    const QVariantMap textbox{{"frameFont", QString::fromUtf8("微软雅黑")}, {"frameFontSize", "24"},
                              {"frameFontColor", "#ff1d11"}};
    QCOMPARE(host.store.values.value("ID_TEXTBOX_PROPERTY").toMap(), textbox);
    // Encoding is computed here in the same way, so the test holds no hard-coded encoded text.
    const QByteArray base64 = QString::fromUtf8("微软雅黑").toUtf8().toBase64();
    const QJsonObject notified{{"ID_TEXTBOX_PROPERTY", QJsonObject{{"frameFont", QString::fromLatin1(base64)},
                                                                   {"frameFontSize", "24"},
                                                                   {"frameFontColor", "#ff1d11"}}}};
    QCOMPARE(host.notifications(), QList<QJsonObject>{notified});
}

// Reset makes one reset call on the store, leaves its values equal to defaultPreferences(), and
// sends ID_CHANGED_SETTING once with resetSetting true.
void tst_LmCustomSettingWidget::resetWritesDefaults()
{
    SettingDialog host;
    host.open();
    host.dialog->slotFQmlsetCommon("frameOpenGesture", "false");
    // The spies start after the gesture edit, so they count only what Reset emits.
    QSignalSpy common(host.dialog, &LmCustomSettingWidget::updatecommonSet);
    QSignalSpy shortcut(host.dialog, &LmCustomSettingWidget::updateshortcutSet);
    host.dialog->slotFQmlClickedReset();
    QCOMPARE(host.store.resets, 1);
    QCOMPARE(host.store.values, defaultPreferences());
    QCOMPARE(host.registry.action("ID_CHANGED_SETTING")->calls.size(), 1);
    QCOMPARE(host.registry.action("ID_CHANGED_SETTING")->calls.first().params,
             json(R"({"property": {"resetSetting": true}})"));
    // The page shows the defaults, and the dialog stays open.
    QCOMPARE(common.count(), 1);
    QCOMPARE(common.first().first().toMap().value("frameOpenGesture"), QVariant(false));
    // The default shortcut differs from the ID_TOOL_RULER loaded at open, which shows the page
    // received the defaults and not the loaded values.
    QCOMPARE(shortcut.first().first().toMap().value("ID_SYSTEM_SETUP_K1"), QVariant("ID_ITEM_STROKE_FLUORESCENT"));
    QVERIFY(host.dialog->isVisible());
}

void tst_LmCustomSettingWidget::cancelAndCloseReload_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Cancel") << true;
    QTest::newRow("close button") << false;
}

// Cancel and the close button both drop the pending shortcut edit. The page is sent the stored
// ID_TOOL_RULER once, nothing reaches the store or the host, and the dialog is deleted.
void tst_LmCustomSettingWidget::cancelAndCloseReload()
{
    QFETCH(bool, cancel);
    SettingDialog host;
    host.open();
    host.dialog->slotFQmlsetShortcut("ID_SYSTEM_SETUP_K1", "ID_TOOL_COMPASS");
    QSignalSpy shortcut(host.dialog, &LmCustomSettingWidget::updateshortcutSet);
    if (cancel)
        host.dialog->slotFQmlClickedCancel();
    else
        host.dialog->slotFQmlClickedClose();
    QCOMPARE(shortcut.count(), 1);
    QCOMPARE(shortcut.first().first().toMap().value("ID_SYSTEM_SETUP_K1"), QVariant("ID_TOOL_RULER"));
    QVERIFY(host.store.writes.isEmpty());
    QVERIFY(host.notifications().isEmpty());
    QTRY_VERIFY(host.dialog.isNull());
}

// Built by hand instead of with SettingDialog, so that the registry can hand out
// CloseProcessAction; the dialog is wired to it and loaded before either signal is sent.
void tst_LmCustomSettingWidget::hostProcessClosesDialog()
{
    FakeConfigManager store;
    store.values = storedPreferences();
    ProcessRegistry registry;
    QPointer<LmCustomSettingWidget> dialog = new LmCustomSettingWidget;
    dialog->setILmConfigManager(&store);
    dialog->setILmActionsManager(&registry);
    dialog->initWindows({});
    // Hidden, the signal leaves it alone.
    Q_EMIT registry.process.sglCloseSettingWgt();
    // Lets any queued reaction run before checking that the hidden dialog still exists.
    QCoreApplication::processEvents();
    QVERIFY(!dialog.isNull());
    dialog->show();
    Q_EMIT registry.process.sglCloseSettingWgt();
    QTRY_VERIFY(dialog.isNull());
}

// m_CustomSettingWidget points at the most recently opened dialog. Closing that dialog clears it,
// while closing an older one leaves the newer one in place.
void tst_LmCustomSettingWidget::classPointerFollowsDialogs()
{
    SettingDialog older;
    older.open();
    QCOMPARE(LmCustomSettingWidget::m_CustomSettingWidget, older.dialog.data());
    older.dialog->close();
    QTRY_VERIFY(older.dialog.isNull());
    QCOMPARE(LmCustomSettingWidget::m_CustomSettingWidget, nullptr);

    SettingDialog first;
    first.open();
    SettingDialog second;
    second.open();
    QCOMPARE(LmCustomSettingWidget::m_CustomSettingWidget, second.dialog.data());
    first.dialog->close();
    QTRY_VERIFY(first.dialog.isNull());
    QCOMPARE(LmCustomSettingWidget::m_CustomSettingWidget, second.dialog.data());
}

void tst_LmCustomSettingWidget::activationShift_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("shift");
    QTest::newRow("0.8") << 0.8 << 2;
    QTest::newRow("1.5") << 1.5 << 3;
    QTest::newRow("2.0") << 2.0 << 4;
}

void tst_LmCustomSettingWidget::activationShift()
{
    QFETCH(double, scale);
    QFETCH(int, shift);
    // scalefactor is set before the host is built and loaded, and cleared right after. Activation
    // happens later, so the shift must already be fixed from that earlier point.
    qApp->setProperty("scalefactor", scale);
    SettingDialog host;
    host.dialog->initWindows({});
    qApp->setProperty("scalefactor", QVariant());
    // A second window takes the focus first, so the dialog's activation later on is a real change
    // of state.
    QWidget other;
    other.setGeometry(40, 40, 120, 80);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    host.dialog->move(400, 200);
    host.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.dialog));
    // Before activation the dialog sits exactly where it was moved.
    QTRY_COMPARE(host.dialog->pos(), QPoint(400, 200));
    host.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.dialog));
    QTRY_COMPARE(host.dialog->pos(), QPoint(400 - shift, 200));
    // The same state reported again moves nothing.
    QEvent again(QEvent::ActivationChange);
    QCoreApplication::sendEvent(host.dialog, &again);
    QCOMPARE(host.dialog->pos(), QPoint(400 - shift, 200));
    // Another window takes the focus: the dialog goes back.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_COMPARE(host.dialog->pos(), QPoint(400, 200));
}

QTEST_MAIN(tst_LmCustomSettingWidget)
#include "tst_lmcustomsettingwidget.moc"
