/*
 * Hosts the settings dialog: a frameless, always-on-top dialog holding a Qt Quick page that reads
 * and edits four maps (common, page, style, shortcut) plus a pen JSON object. The setters must run
 * before initWindows, because initWidget reads the config store through m_configManager as soon as
 * it has built the frame and page. The page writes its edits back through the slotFQml slots. OK
 * compares each edited value with the store, writes and announces only the changed ones through
 * the host's ID_CHANGED_SETTING action, and saves once. Cancel, close and reset reload the maps
 * from the store, so the page drops unsaved edits.
 */
#include "lmcustomsettingwidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmconfigmanager.h"
#include "lmclockprogram.h"
#include "lmwidgethelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QJsonValue>
#include <QQuickWidget>

#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// Points at the most recently constructed dialog; the destructor clears it only while it still
// points at that dialog.
LmCustomSettingWidget *LmCustomSettingWidget::m_CustomSettingWidget = nullptr;

namespace {

// The name sent with signalGetPenProperty.
const char penWho[] = "LmCustomSettingWidget";
// The size the page is laid out for, in design pixels, frame included.
const int designWidth = 720;
const int designHeight = 620;

// Keys of the pen objects inside m_penJson that slotFQmlsetStyle updates.
const QString smoothPen = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
const QString freehandPen = QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND");
const QString brushPen = QStringLiteral("ID_ITEM_STROKE_BRUSH");
const QString chalkPen = QStringLiteral("ID_ITEM_STROKE_PAI");

// Pairs the page's translatable choice key with the stored language code; languageChoice and
// languageCode search the table in opposite directions.
struct Language
{
    const char *choice;
    const char *code;
};
const Language languages[] = {
    {QT_TRANSLATE_NOOP("LmCustomSettingWidget", "ID_SYSTEM_SETUP_CHINESE"), "zh_CN"},
    {QT_TRANSLATE_NOOP("LmCustomSettingWidget", "ID_SYSTEM_SETUP_ENGLISH"), "en_US"},
    {QT_TRANSLATE_NOOP("LmCustomSettingWidget", "ID_SYSTEM_SETUP_MN"), "mn"},
};

// Turns a stored code into its choice key; an unknown code gives an empty string, which
// slotFQmlClickedOK treats as no choice.
QString languageChoice(const QString &code)
{
    for (const Language &language : languages) {
        if (code == QLatin1String(language.code))
            return QLatin1String(language.choice);
    }
    return QString();
}

// Returns the stored value as a map; an invalid value gives an empty map.
QVariantMap mapValue(ILmConfigManager *store, const QString &key)
{
    return store->getValue(key).toMap();
}

} // namespace

LmCustomSettingWidget::LmCustomSettingWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Every ending path (OK, cancel, close, the host's close signal) calls close, so the dialog is
    // deleted then.
    setAttribute(Qt::WA_DeleteOnClose);
    m_CustomSettingWidget = this;
    LmWidgetHelper::registerQmlComponents();
}

LmCustomSettingWidget::~LmCustomSettingWidget()
{
    // A host that keeps the class-wide pointer must not find a dialog that
    // is gone; a newer dialog's pointer stays.
    if (m_CustomSettingWidget == this)
        m_CustomSettingWidget = nullptr;
    // The page must go while its context object, this dialog, still exists.
    delete m_quick;
}

void LmCustomSettingWidget::setILmConfigManager(ILmConfigManager *configManager) { m_configManager = configManager; }
void LmCustomSettingWidget::setILmApplication(ILmApplication *application) { m_application = application; }

void LmCustomSettingWidget::setILmActionsManager(ILmActionsManager *actionsManager)
{
    m_actionsManager = actionsManager;
    // A null manager, a missing action or a null object skips the connection, and the dialog then
    // closes only through its own buttons.
    ILmAction *process = m_actionsManager ? m_actionsManager->getAction(QStringLiteral("ID_CHANGED_SETTING_PROCESS"))
                                          : nullptr;
    QObject *sender = process ? process->getObject() : nullptr;
    // A host command without the signal has nothing to close the dialog with.
    if (sender && sender->metaObject()->indexOfSignal("sglCloseSettingWgt()") >= 0)
        connect(sender, SIGNAL(sglCloseSettingWgt()), this, SLOT(sltCloseSettingWgt()));
}

QQuickWidget *LmCustomSettingWidget::quickWidget() const { return m_quick; }
QVariantMap LmCustomSettingWidget::commonMap() const { return m_commonMap; }
QVariantMap LmCustomSettingWidget::pageMap() const { return m_pageMap; }
QVariantMap LmCustomSettingWidget::styleMap() const { return m_styleMap; }
QVariantMap LmCustomSettingWidget::shortcutMap() const { return m_shortcutMap; }

// Turns a choice key back into a stored code, e.g. ID_SYSTEM_SETUP_ENGLISH gives en_US. Any other
// value, including a code or an empty string, is returned unchanged.
QString LmCustomSettingWidget::languageCode(const QString &choice)
{
    for (const Language &language : languages) {
        if (choice == QLatin1String(language.choice))
            return QLatin1String(language.code);
    }
    return choice;
}

void LmCustomSettingWidget::initWindows(QMap<QString, QVariant> params)
{
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);
    // A size the host set before this call (WA_Resized) is kept; otherwise the design size is
    // scaled.
    if (!testAttribute(Qt::WA_Resized))
        resize(LmWidgetHelper::scaled(m_scaleFactor, designWidth), LmWidgetHelper::scaled(m_scaleFactor, designHeight));
    m_params = params;
    // getWidth and getHeight give these values to the page: the dialog less 5 scaled pixels on
    // each side, e.g. 710 by 610 for a 720 by 620 dialog at scale 1.
    m_pageWidth = static_cast<int>(width() - m_scaleFactor * 10);
    m_pageHeight = static_cast<int>(height() - m_scaleFactor * 10);
    initWidget(m_params);
}

void LmCustomSettingWidget::initWidget(QMap<QString, QVariant> params)
{
    Q_UNUSED(params)
    // Built once: a second call reloads the store into the page it has.
    if (!m_frame) {
        m_frame = new QFrame(this);
        m_frame->setObjectName(QStringLiteral("moreMainFrameUI"));
        m_frame->setStyleSheet(QStringLiteral("QWidget#moreMainFrameUI{border:1px solid lightgray; "
                                              "border-radius:4px; background-color : #ffffff;}"));
        // Only the frame and its shadow are painted; the margin from placeFrameAndPage leaves room
        // for the shadow.
        setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(m_frame);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(0xd9d9d9));
        shadow->setBlurRadius(m_scaleFactor * 10);
        m_frame->setGraphicsEffect(shadow);
        // The page lies over the frame, not inside it: a widget under a
        // graphics effect is drawn from the effect's cached picture, and a
        // Qt Quick page there would never show its changes on screen.
        m_quick = LmWidgetHelper::createQmlPage(this, QStringLiteral("setting"), this,
                                                QUrl(QStringLiteral("qrc:/customsettingqml/settingqml.qml")));
        // The page must stay above the frame sibling it overlaps.
        m_quick->raise();
    }
    placeFrameAndPage();

    // updateSettingCommon and updateSettingStyle emit their maps to the page. initSettingPage and
    // initSettingShortCut only fill their maps without emitting.
    updateSettingCommon();
    initSettingPage();
    requestPenProperty();
    updateSettingStyle();
    initSettingShortCut();
    setIsRunInScreen();
}

void LmCustomSettingWidget::placeFrameAndPage()
{
    if (!m_frame)
        return;
    // With a margin of 5 on a 720 by 620 dialog at scale 1, the frame is 710 by 610 at (5, 5) and
    // the page is 698 by 598 at (11, 11).
    const int margin = LmWidgetHelper::scaled(m_scaleFactor, 5);
    m_frame->setGeometry(margin, margin, static_cast<int>(width() - m_scaleFactor * 10),
                         static_cast<int>(height() - m_scaleFactor * 10));
    // Inside the frame's one-pixel border, the page margin all round.
    const int inset = 1 + margin;
    m_quick->setGeometry(m_frame->geometry().adjusted(inset, inset, -inset, -inset));
}

void LmCustomSettingWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps the frame and page fitted to the dialog on every resize; before initWidget the frame
    // is null and nothing moves.
    placeFrameAndPage();
}

void LmCustomSettingWidget::requestPenProperty()
{
    // The host answers with setPenJson before the emit returns.
    Q_EMIT signalGetPenProperty(QString::fromLatin1(penWho));
    // m_penSnapshot keeps the pen values as received. slotFQmlsetStyle edits m_penJson and takes
    // the chalk pen's Cap from this snapshot.
    m_penSnapshot = m_penJson;
}

void LmCustomSettingWidget::setPenJson(QJsonObject penJson) { m_penJson = penJson; }
// The argument is ignored; this returns the working pen object with the page's edits.
QJsonObject LmCustomSettingWidget::getPenjson(QJsonObject) { return m_penJson; }

// Sets both the working object and the snapshot, so later edits start from this value.
void LmCustomSettingWidget::initJsonBrush(QJsonObject penJson)
{
    m_penJson = penJson;
    m_penSnapshot = penJson;
}

void LmCustomSettingWidget::setBackgroundPage() { Q_EMIT signalBackgroundcolorToright(QString()); }

void LmCustomSettingWidget::setIsRunInScreen()
{
    const QVariant running = qApp->property("isRunScreen");
    // A missing property counts as not running; a valid one is true when it converts to a non-zero
    // number.
    const bool flag = running.isValid() && running.toDouble() != 0;
    Q_EMIT updateIsRunInScreenState(flag);
}

int LmCustomSettingWidget::getWidth() { return m_pageWidth; }
int LmCustomSettingWidget::getHeight() { return m_pageHeight; }
double LmCustomSettingWidget::getScaleFactor() { return m_scaleFactor; }
QString LmCustomSettingWidget::getIconDir() { return LmWidgetHelper::iconDirUrl(QStringLiteral("imageDir:/qml/")); }

bool LmCustomSettingWidget::getIsRunScreen()
{
    m_runOnScreen = qApp->property("isRunScreen").toBool();
    return m_runOnScreen;
}

QPoint LmCustomSettingWidget::mapToGlobal2(int x, int y) { return mapToGlobal(QPoint(x, y)); }

QStringList LmCustomSettingWidget::getFontFamilies()
{
    QStringList families = QFontDatabase().families(QFontDatabase::Any);
    // Returns the font families in the reverse of the order QFontDatabase lists them.
    std::reverse(families.begin(), families.end());
    return families;
}

bool LmCustomSettingWidget::checkToolsInstall() { return LmClockProgram::isInstalled(); }

void LmCustomSettingWidget::slotFQmlsetCommon(QString type, QString value)
{
    // This applies to every common setting, not only the language. Any value equal to a choice key
    // is stored as its code, e.g. ID_SYSTEM_SETUP_MN becomes mn.
    m_commonMap.insert(type, languageCode(value));
}

void LmCustomSettingWidget::slotFQmlsetPage(QString type, QString value) { m_pageMap.insert(type, value); }
void LmCustomSettingWidget::slotFQmlsetShortcut(QString type, QString value) { m_shortcutMap.insert(type, value); }

void LmCustomSettingWidget::slotFQmlsetStyle(QJsonObject obj)
{
    // Keys missing from obj become 0 or empty strings in m_styleMap, unlike the pens below, which
    // keep their own values.
    m_styleMap.insert(QStringLiteral("Width"), obj.value(QStringLiteral("Width")).toInt());
    m_styleMap.insert(QStringLiteral("Color"), obj.value(QStringLiteral("Color")).toString());
    m_styleMap.insert(QStringLiteral("DashStyle"), obj.value(QStringLiteral("DashStyle")).toString());

    // setPen merges the listed keys into one named pen inside m_penJson; the smooth pen also takes
    // DashStyle, the other three only width and colour.
    auto setPen = [&](const QString &pen, const QStringList &keys) {
        QJsonObject properties = m_penJson.value(pen).toObject();
        // A value the page did not send leaves the pen's own: the host's
        // pen must not lose its width or colour to a missing key.
        for (const QString &key : keys) {
            if (obj.contains(key))
                properties.insert(key, obj.value(key));
        }
        // After the merge, the chalk pen's Cap is set back to the snapshot's value; a snapshot
        // without Cap makes the insert of an undefined value remove the key.
        if (pen == chalkPen)
            properties.insert(QStringLiteral("Cap"), m_penSnapshot.value(chalkPen).toObject().value(QStringLiteral("Cap")));
        m_penJson.insert(pen, properties);
    };
    const QStringList lineKeys{QStringLiteral("Width"), QStringLiteral("Color"), QStringLiteral("DashStyle")};
    const QStringList plainKeys{QStringLiteral("Width"), QStringLiteral("Color")};
    setPen(smoothPen, lineKeys);
    setPen(freehandPen, plainKeys);
    setPen(brushPen, plainKeys);
    setPen(chalkPen, plainKeys);

    m_styleMap.insert(QStringLiteral("borderWidth"), obj.value(QStringLiteral("borderWidth")).toInt());
    m_styleMap.insert(QStringLiteral("borderColor"), obj.value(QStringLiteral("borderColor")).toString());
    m_styleMap.insert(QStringLiteral("fillShapeColor"), obj.value(QStringLiteral("fillShapeColor")).toString());
    m_styleMap.insert(QStringLiteral("borderStyle"), obj.value(QStringLiteral("borderStyle")).toInt());
}

// languageAsKey chooses between the stored code (false) and its choice key (true), which is empty
// for an unknown code. Only the keys read here are overwritten.
void LmCustomSettingWidget::readCommon(bool languageAsKey)
{
    const QString stored = m_configManager->getValue(QStringLiteral("frameLanguage")).toString();
    const QVariantMap textbox = mapValue(m_configManager, QStringLiteral("ID_TEXTBOX_PROPERTY"));
    // The font values live in the ID_TEXTBOX_PROPERTY group; missing entries become empty strings.
    m_commonMap.insert(QStringLiteral("frameFont"), textbox.value(QStringLiteral("frameFont")).toString());
    m_commonMap.insert(QStringLiteral("frameFontSize"), textbox.value(QStringLiteral("frameFontSize")).toString());
    m_commonMap.insert(QStringLiteral("frameFontColor"), textbox.value(QStringLiteral("frameFontColor")).toString());
    m_commonMap.insert(QStringLiteral("frameOpenGesture"),
                       m_configManager->getValue(QStringLiteral("frameOpenGesture")).toBool());
    const QVariantMap autosave = mapValue(m_configManager, QStringLiteral("ID_AUTOSAVE_PROPERTY"));
    m_commonMap.insert(QStringLiteral("frameAutoSave"), autosave.value(QStringLiteral("frameAutoSave")).toBool());
    m_commonMap.insert(QStringLiteral("frameAutoSaveTime"), autosave.value(QStringLiteral("frameAutoSaveTime")).toString());
    m_commonMap.insert(QStringLiteral("frameShowTemplateWindow"),
                       m_configManager->getValue(QStringLiteral("frameShowTemplateWindow")).toBool());
    m_commonMap.insert(QStringLiteral("frameOpenSpotPenWidth"),
                       m_configManager->getValue(QStringLiteral("frameOpenSpotPenWidth")).toBool());
    m_commonMap.insert(QStringLiteral("frameLanguage"), languageAsKey ? languageChoice(stored) : stored);
    m_commonMap.insert(QStringLiteral("frameteachDefaultPen"),
                       m_configManager->getValue(QStringLiteral("frameteachDefaultPen")).toString());
}

void LmCustomSettingWidget::initSettingCommon() { readCommon(false); }

void LmCustomSettingWidget::updateSettingCommon()
{
    readCommon(true);
    QVariantMap shown = m_commonMap;
    const QString key = m_commonMap.value(QStringLiteral("frameLanguage")).toString();
    // The page is shown the key translated in this class's context, while m_commonMap keeps the
    // untranslated key for slotFQmlClickedOK to map back to a code.
    shown.insert(QStringLiteral("frameLanguage"), key.isEmpty() ? QString() : tr(key.toLatin1().constData()));
    Q_EMIT updatecommonSet(shown);
}

void LmCustomSettingWidget::readPage()
{
    // frameProportion comes from the application object, not from the store; the other page values
    // come from the store.
    m_pageMap.insert(QStringLiteral("frameProportion"), qApp->property("frameProportion").toString());
    for (const char *key : {"frameSlideBackColor", "frameSublineColor", "rovetype"})
        m_pageMap.insert(QLatin1String(key), m_configManager->getValue(QLatin1String(key)).toString());
    m_pageMap.insert(QStringLiteral("frameOpenReferSubline"),
                     m_configManager->getValue(QStringLiteral("frameOpenReferSubline")).toBool());
}

void LmCustomSettingWidget::initSettingPage() { readPage(); }

void LmCustomSettingWidget::updateSettingPage()
{
    // The same fixed value is written to the store on every OK.
    m_pageMap.insert(QStringLiteral("frameChangeType"), QStringLiteral("ID_PAGE_SELF_ADAPT"));
    readPage();
    Q_EMIT updatepageSet(m_pageMap);
}

void LmCustomSettingWidget::updateSettingStyle()
{
    // The style map is filled from the store's pen and border groups, all as strings;
    // slotFQmlsetStyle later replaces these values with the page's ints and strings.
    const QVariantMap pen = mapValue(m_configManager, QStringLiteral("ID_PEN_PROPERTY"));
    const QVariantMap border = mapValue(m_configManager, QStringLiteral("ID_BORDER_PROPERTY"));
    m_styleMap.insert(QStringLiteral("Width"), pen.value(QStringLiteral("frameDrawLineShape")).toString());
    m_styleMap.insert(QStringLiteral("Color"), pen.value(QStringLiteral("frameDrawPenColor")).toString());
    m_styleMap.insert(QStringLiteral("DashStyle"), pen.value(QStringLiteral("frameDrawPenStyle")).toString());
    m_styleMap.insert(QStringLiteral("fillShapeColor"), border.value(QStringLiteral("frameDrawPaintColor")).toString());
    m_styleMap.insert(QStringLiteral("borderColor"), border.value(QStringLiteral("frameDrawPaintPenColor")).toString());
    m_styleMap.insert(QStringLiteral("borderWidth"), border.value(QStringLiteral("frameDrawPaintPenWidth")).toString());
    m_styleMap.insert(QStringLiteral("borderStyle"), border.value(QStringLiteral("frameDrawShapeBorderStyle")).toString());
    Q_EMIT updateStyleSet(m_styleMap);
}

void LmCustomSettingWidget::readShortcut()
{
    m_shortcutMap.insert(QStringLiteral("ID_SYSTEM_SETUP_K1"),
                         m_configManager->getValue(QStringLiteral("ID_SYSTEM_SETUP_K1")).toString());
}

void LmCustomSettingWidget::initSettingShortCut() { readShortcut(); }

void LmCustomSettingWidget::updateSettingShortcut()
{
    readShortcut();
    Q_EMIT updateshortcutSet(m_shortcutMap);
}

// Reloads every map from the store and pushes it to the page, dropping edits that were not
// applied; unlike initWidget, the page and shortcut maps are emitted too.
void LmCustomSettingWidget::updateSetting()
{
    updateSettingCommon();
    updateSettingPage();
    requestPenProperty();
    updateSettingStyle();
    updateSettingShortcut();
}

void LmCustomSettingWidget::userLoginStateChanged() {}

void LmCustomSettingWidget::sltCloseSettingWgt()
{
    // Only a visible dialog is closed, and closing deletes it.
    if (isVisible())
        close();
}

void LmCustomSettingWidget::notifyOtherDocInfo(QJsonObject info)
{
    if (!m_actionsManager)
        return;
    // Sends the info inside a "property" field to the host's ID_CHANGED_SETTING action; with no
    // manager or no action, nothing is sent.
    if (ILmAction *changed = m_actionsManager->getAction(QStringLiteral("ID_CHANGED_SETTING")))
        changed->execute(QJsonObject{{QStringLiteral("property"), info}});
}

void LmCustomSettingWidget::slotFQmlClickedOK()
{
    ILmConfigManager *store = m_configManager;
    // Stored values are read before any write, so each comparison below is against the store as it
    // was before this click.
    const QString storedLanguage = store->getValue(QStringLiteral("frameLanguage")).toString();
    const bool storedGesture = store->getValue(QStringLiteral("frameOpenGesture")).toBool();
    const bool storedTemplate = store->getValue(QStringLiteral("frameShowTemplateWindow")).toBool();
    const bool storedSpot = store->getValue(QStringLiteral("frameOpenSpotPenWidth")).toBool();
    const QString storedPen = store->getValue(QStringLiteral("frameteachDefaultPen")).toString();
    QVariantMap textbox = mapValue(store, QStringLiteral("ID_TEXTBOX_PROPERTY"));
    const QVariantMap storedAutosave = mapValue(store, QStringLiteral("ID_AUTOSAVE_PROPERTY"));
    const bool storedAutoSave = storedAutosave.value(QStringLiteral("frameAutoSave")).toBool();
    const QString storedAutoSaveTime = storedAutosave.value(QStringLiteral("frameAutoSaveTime")).toString();

    QJsonObject record;
    bool changed = false;
    // record accumulates: each notify adds one key and sends the whole record so far, so the third
    // change sends all three keys.
    auto notify = [&](const QString &key, const QJsonValue &value) {
        record.insert(key, value);
        notifyOtherDocInfo(record);
    };
    auto common = [&](const char *key) { return m_commonMap.value(QLatin1String(key)); };

    // An empty choice is a stored language the page does not know: it was
    // not chosen, so the stored one stays.
    const QString language = languageCode(common("frameLanguage").toString());
    if (!language.isEmpty() && language != storedLanguage) {
        changed = true;
        store->setValue(QStringLiteral("frameLanguage"), language);
        notify(QStringLiteral("frameLanguage"), language);
    }

    const QString pen = common("frameteachDefaultPen").toString();
    if (pen != storedPen) {
        changed = true;
        store->setValue(QStringLiteral("frameteachDefaultPen"), pen);
        // The new default pen is also set on the application object.
        qApp->setProperty("frameteachDefaultPen", pen);
        notify(QStringLiteral("frameteachDefaultPen"), pen);
    }

    bool textboxChanged = false;
    // Any of the three font values differing rewrites the textbox group once, and entries the page
    // does not send are kept from the stored map.
    for (const char *key : {"frameFont", "frameFontSize", "frameFontColor"}) {
        const QString value = common(key).toString();
        if (value != textbox.value(QLatin1String(key)).toString()) {
            textbox.insert(QLatin1String(key), value);
            textboxChanged = true;
        }
    }
    if (textboxChanged) {
        changed = true;
        store->setMapValue(QStringLiteral("ID_TEXTBOX_PROPERTY"), textbox);
        // The documents read the font name as Base64 of its UTF-8 bytes; the
        // store keeps it plain.
        const QString fontKey = QStringLiteral("frameFont");
        if (textbox.contains(fontKey))
            textbox.insert(fontKey, QString::fromLatin1(textbox.value(fontKey).toString().toUtf8().toBase64()));
        notify(QStringLiteral("ID_TEXTBOX_PROPERTY"), QJsonObject::fromVariantMap(textbox));
    }

    const bool gesture = common("frameOpenGesture").toBool();
    if (gesture != storedGesture) {
        changed = true;
        store->setValue(QStringLiteral("frameOpenGesture"), gesture);
        notify(QStringLiteral("frameOpenGesture"), gesture);
    }

    const bool autoSave = common("frameAutoSave").toBool();
    const QString autoSaveTime = common("frameAutoSaveTime").toString();
    // A change in either value writes a new two-entry map built from the page's values.
    if (autoSave != storedAutoSave || autoSaveTime != storedAutoSaveTime) {
        changed = true;
        const QVariantMap autosave{{QStringLiteral("frameAutoSave"), autoSave},
                                   {QStringLiteral("frameAutoSaveTime"), autoSaveTime}};
        store->setMapValue(QStringLiteral("ID_AUTOSAVE_PROPERTY"), autosave);
        notify(QStringLiteral("ID_AUTOSAVE_PROPERTY"), QJsonObject::fromVariantMap(autosave));
    }

    const bool spot = common("frameOpenSpotPenWidth").toBool();
    if (spot != storedSpot) {
        changed = true;
        store->setValue(QStringLiteral("frameOpenSpotPenWidth"), spot);
        notify(QStringLiteral("frameOpenSpotPenWidth"), spot);
    }

    // Compared as booleans, but stored and announced as the page value's string form.
    if (common("frameShowTemplateWindow").toBool() != storedTemplate) {
        changed = true;
        const QString shown = common("frameShowTemplateWindow").toString();
        store->setValue(QStringLiteral("frameShowTemplateWindow"), shown);
        notify(QStringLiteral("frameShowTemplateWindow"), shown);
    }

    auto page = [&](const char *key) { return m_pageMap.value(QLatin1String(key)); };
    const QString storedProportion = qApp->property("frameProportion").toString();
    const QString storedBack = store->getValue(QStringLiteral("frameSlideBackColor")).toString();
    const QString storedLineColor = store->getValue(QStringLiteral("frameSublineColor")).toString();
    const QString storedRove = store->getValue(QStringLiteral("rovetype")).toString();
    const bool storedRefer = store->getValue(QStringLiteral("frameOpenReferSubline")).toBool();

    // This is written to the store but not announced, and its stored value is taken from the
    // application property.
    if (page("frameProportion").toString() != storedProportion) {
        changed = true;
        store->setValue(QStringLiteral("frameProportion"), page("frameProportion").toString());
    }
    // Written on every OK without setting changed, so on its own it does not lead to a save.
    store->setValue(QStringLiteral("frameChangeType"), QStringLiteral("ID_PAGE_SELF_ADAPT"));

    if (page("frameOpenReferSubline").toBool() != storedRefer) {
        changed = true;
        store->setValue(QStringLiteral("frameOpenReferSubline"), page("frameOpenReferSubline").toString());
        notify(QStringLiteral("frameOpenReferSubline"), page("frameOpenReferSubline").toBool());
    }
    const QPair<const char *, QString> pageStrings[] = {{"frameSublineColor", storedLineColor},
                                                        {"rovetype", storedRove}};
    // Each of the two strings is written and announced when it differs from the store.
    for (const auto &entry : pageStrings) {
        const QString value = page(entry.first).toString();
        if (value != entry.second) {
            changed = true;
            store->setValue(QLatin1String(entry.first), value);
            notify(QLatin1String(entry.first), value);
        }
    }
    // The background colour is written but not announced.
    if (page("frameSlideBackColor").toString() != storedBack) {
        changed = true;
        store->setValue(QStringLiteral("frameSlideBackColor"), page("frameSlideBackColor").toString());
    }

    const QString tool = m_shortcutMap.value(QStringLiteral("ID_SYSTEM_SETUP_K1")).toString();
    if (tool != store->getValue(QStringLiteral("ID_SYSTEM_SETUP_K1")).toString()) {
        changed = true;
        store->setValue(QStringLiteral("ID_SYSTEM_SETUP_K1"), tool);
        notify(QStringLiteral("ID_SYSTEM_SETUP_K1"), tool);
    }

    // applyGroup copies style-map entries into a stored group under the store's names. intMember
    // is compared and stored as an int, the rest as strings, so a borderStyle of "2" against a
    // stored 2 is no change.
    auto applyGroup = [&](const QString &group, const QList<QPair<const char *, const char *>> &members,
                          const char *intMember) {
        QVariantMap stored = mapValue(store, group);
        bool any = false;
        for (const auto &member : members) {
            const QVariant value = m_styleMap.value(QLatin1String(member.first));
            const QString storeKey = QLatin1String(member.second);
            if (intMember && storeKey == QLatin1String(intMember)) {
                if (value.toInt() != stored.value(storeKey).toInt()) {
                    stored.insert(storeKey, value.toInt());
                    any = true;
                }
            } else if (value.toString() != stored.value(storeKey).toString()) {
                stored.insert(storeKey, value.toString());
                any = true;
            }
        }
        if (any) {
            changed = true;
            store->setMapValue(group, stored);
            notify(group, QJsonObject::fromVariantMap(stored));
        }
    };
    applyGroup(QStringLiteral("ID_PEN_PROPERTY"),
               {{"Width", "frameDrawLineShape"}, {"Color", "frameDrawPenColor"}, {"DashStyle", "frameDrawPenStyle"}},
               nullptr);
    applyGroup(QStringLiteral("ID_BORDER_PROPERTY"),
               {{"fillShapeColor", "frameDrawPaintColor"},
                {"borderColor", "frameDrawPaintPenColor"},
                {"borderWidth", "frameDrawPaintPenWidth"},
                {"borderStyle", "frameDrawShapeBorderStyle"}},
               "frameDrawShapeBorderStyle");

    // There is one save for all the writes, and only when something differed; updateSetting then
    // reloads the maps so the page shows what is stored.
    if (changed)
        store->save();
    updateSetting();
    if (m_actionsManager) {
        if (ILmAction *finish = m_actionsManager->getAction(QStringLiteral("ID_SETTING_PREFERENCES_FINISH"))) {
            // The host is told the preferences are finished, with the preparing scenario, before
            // the dialog closes and is deleted.
            finish->setParameters(QJsonObject{{QStringLiteral("scenario"), QStringLiteral("ID_SCENARIO_PREPARING")}});
            finish->execute();
        }
    }
    close();
}

void LmCustomSettingWidget::slotFQmlClickedCancel()
{
    // Edits are discarded by reloading the maps from the store before closing.
    updateSetting();
    close();
}

void LmCustomSettingWidget::slotFQmlClickedClose()
{
    updateSetting();
    close();
}

void LmCustomSettingWidget::slotFQmlClickedReset()
{
    // The dialog stays open after a reset; the reset is announced as a property record holding
    // resetSetting true.
    m_configManager->resetToDefaults();
    updateSetting();
    notifyOtherDocInfo(QJsonObject{{QStringLiteral("resetSetting"), true}});
}

void LmCustomSettingWidget::changeDialogEffect(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // The dialog moves left by d when activated and right by d when not, so it returns to where it
    // was. d is 2 below scale 1, otherwise 2 times the scale, e.g. 3 at 1.5. The m_active check
    // stops a repeated report from moving it twice.
    const int d = m_scaleFactor < 1 ? 2 : static_cast<int>(2 * m_scaleFactor);
    const QPoint at = pos();
    move(active ? at.x() - d : at.x() + d, at.y());
}

void LmCustomSettingWidget::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Q_EMIT signalLanguageChanged();
#ifndef Q_OS_WIN
    // Without WM_NCACTIVATE the window system's own report of the change.
    if (event->type() == QEvent::ActivationChange)
        changeDialogEffect(isActiveWindow());
#endif
}

bool LmCustomSettingWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
#ifdef Q_OS_WIN
    // On Windows the non-client activation message drives the shift, and a zero wParam means
    // deactivated; the message is always passed on to QDialog.
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message == WM_NCACTIVATE)
        changeDialogEffect(msg->wParam != 0);
#endif
    return QDialog::nativeEvent(eventType, message, result);
}
