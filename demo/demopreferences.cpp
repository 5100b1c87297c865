/*
 * Connects the stored preferences to the demo. DemoDrawingDefaults and DemoAutoSave each read
 * their own keys from the config store. DemoPreferences registers the commands that open the
 * settings dialog, keeps the pen properties the dialog edits, and pushes stored values into the
 * window, canvas and document through apply(). apply() runs at construction and again when the
 * dialog finishes or reports a reset; it ends by reloading both helpers, so tools hear of new
 * defaults and the autosave timer follows the new interval. Language goes both ways:
 * storeWindowLanguage writes the window's language before the dialog opens, and apply reads it
 * back.
 */
#include "demopreferences.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "democonfigstore.h"
#include "demodocument.h"
#include "demolanguage.h"
#include "demoquickitems.h"
#include "demowindow.h"
#include "lmcustomsettingwidget.h"
#include "lmthumbnailpanel.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

namespace {

// Reads one preference group as a map; a missing key or a non-map value gives an empty map, so
// lookups in it return empty values (0, empty string, false).
QVariantMap group(DemoConfigStore *store, const char *key)
{
    return store->getValue(QLatin1String(key)).toMap();
}

// The preferences name languages as locales; the demo by its own codes.
QString demoLanguage(const QString &stored)
{
    // Only English differs: "en_US" becomes "en" here and "en" becomes "en_US" in storedLanguage;
    // any other code, such as "zh_CN", passes through unchanged.
    return stored == QLatin1String("en_US") ? QStringLiteral("en") : stored;
}

QString storedLanguage(const QString &demo)
{
    return demo == QLatin1String("en") ? QStringLiteral("en_US") : demo;
}

// A click on a control of the dialog's page, for the gallery.
bool clickPageItem(LmCustomSettingWidget *dialog, const QString &name)
{
    // A null dialog or a page without a visible item of that name gives a warning and false, and
    // the calling step goes on with its next click.
    QQuickItem *item = DemoPreferences::pageItem(dialog, name);
    if (!item) {
        qWarning("gallery: no %s on the preferences page", qPrintable(name));
        return false;
    }
    DemoQuickItems::click(dialog->quickWidget(), item);
    return true;
}

} // namespace

DemoDrawingDefaults::DemoDrawingDefaults(DemoConfigStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    // The four keys are always inserted, so the map read here never equals the empty m_values and
    // changed() is emitted once now, before any receiver can be connected.
    reload();
}

void DemoDrawingDefaults::reload()
{
    QVariantMap values;
    // Only these four values are compared, so changes to any other preference never emit
    // changed().
    for (const char *key : {"ID_TEXTBOX_PROPERTY", "ID_PEN_PROPERTY", "ID_BORDER_PROPERTY", "frameteachDefaultPen"})
        values.insert(QLatin1String(key), m_store->getValue(QLatin1String(key)));
    if (values == m_values)
        return;
    m_values = values;
    Q_EMIT changed();
}

QFont DemoDrawingDefaults::textFont() const
{
    const QVariantMap text = m_values.value(QStringLiteral("ID_TEXTBOX_PROPERTY")).toMap();
    QFont font(text.value(QStringLiteral("frameFont")).toString());
    // A missing size reads as 0, which setPixelSize does not accept; qMax makes it at least 1
    // pixel.
    font.setPixelSize(qMax(1, text.value(QStringLiteral("frameFontSize")).toInt()));
    return font;
}

QColor DemoDrawingDefaults::textColour() const
{
    // A missing or unparsable colour name gives an invalid QColor.
    return QColor(m_values.value(QStringLiteral("ID_TEXTBOX_PROPERTY")).toMap().value(QStringLiteral("frameFontColor")).toString());
}

QPen DemoDrawingDefaults::strokePen() const
{
    const QVariantMap pen = m_values.value(QStringLiteral("ID_PEN_PROPERTY")).toMap();
    QPen stroke(QColor(pen.value(QStringLiteral("frameDrawPenColor")).toString()));
    // A missing or zero width is raised to 1; for example, a stored 3 gives a 3-pixel stroke.
    stroke.setWidthF(qMax(1, pen.value(QStringLiteral("frameDrawLineShape")).toInt()));
    // Only the exact string "DashLine" dashes; any other stored style, including none, draws
    // solid.
    stroke.setStyle(pen.value(QStringLiteral("frameDrawPenStyle")).toString() == QLatin1String("DashLine") ? Qt::DashLine
                                                                                                          : Qt::SolidLine);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    return stroke;
}

QColor DemoDrawingDefaults::shapeFill() const
{
    return QColor(m_values.value(QStringLiteral("ID_BORDER_PROPERTY")).toMap().value(QStringLiteral("frameDrawPaintColor")).toString());
}

QPen DemoDrawingDefaults::shapeBorder() const
{
    const QVariantMap border = m_values.value(QStringLiteral("ID_BORDER_PROPERTY")).toMap();
    // A missing style reads as 0, which gives a solid border.
    const int style = border.value(QStringLiteral("frameDrawShapeBorderStyle")).toInt();
    // The five line styles the page draws, then none.
    if (style < 0 || style > 4)
        return QPen(Qt::NoPen);
    QPen pen(QColor(border.value(QStringLiteral("frameDrawPaintPenColor")).toString()));
    pen.setWidthF(qMax(1, border.value(QStringLiteral("frameDrawPaintPenWidth")).toInt()));
    // Style 0 keeps the solid pen. Style 1's custom pattern is measured in pen widths: with a
    // 3-pixel border it dashes 15 pixels and leaves gaps of 6.
    switch (style) {
    case 1:
        pen.setDashPattern({5, 2});
        break;
    case 2:
        pen.setStyle(Qt::DashLine);
        break;
    case 3:
        pen.setStyle(Qt::DotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotLine);
        break;
    default:
        break;
    }
    return pen;
}

QString DemoDrawingDefaults::teachingPen() const
{
    return m_values.value(QStringLiteral("frameteachDefaultPen")).toString();
}

DemoAutoSave::DemoAutoSave(DemoConfigStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    // The timer repeats; each timeout calls the saver if one is set, so ticks before setSaver save
    // nothing.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_saver)
            m_saver();
    });
    reload();
}

void DemoAutoSave::setSaver(std::function<void()> saver) { m_saver = std::move(saver); }
bool DemoAutoSave::isActive() const { return m_timer.isActive(); }
// Whole minutes of the interval last set, also while stopped; 0 if the timer has never been
// started.
int DemoAutoSave::intervalMinutes() const { return m_timer.interval() / 60000; }

void DemoAutoSave::reload()
{
    const QVariantMap autosave = group(m_store, "ID_AUTOSAVE_PROPERTY");
    // A missing or zero time becomes 1 minute; for example, 5 gives an interval of 300000 ms.
    const int minutes = qMax(1, autosave.value(QStringLiteral("frameAutoSaveTime")).toInt());
    if (!autosave.value(QStringLiteral("frameAutoSave")).toBool()) {
        m_timer.stop();
        return;
    }
    // A new interval counts from now; the same one keeps its count.
    if (!m_timer.isActive() || m_timer.interval() != minutes * 60000)
        m_timer.start(minutes * 60000);
}

DemoPreferences::DemoPreferences(DemoWindow *window, DemoConfigStore *store, DemoCommandRegistry *commands,
                                 DemoCanvas *canvas)
    : QObject(window)
    , m_window(window)
    , m_store(store)
    , m_commands(commands)
    , m_canvas(canvas)
    , m_drawing(new DemoDrawingDefaults(store, this))
    , m_autoSave(new DemoAutoSave(store, this))
    , m_sideKey(new QShortcut(QKeySequence(Qt::Key_F9), window))
{
    // gallerySteps finds this object under the window by this name.
    setObjectName(QStringLiteral("demoPreferences"));
    // Both commands open the same dialog; while it is open, a second call only brings it forward.
    m_commands->add(QStringLiteral("IDR_SETUP"), QT_TRANSLATE_NOOP("DemoCommand", "Settings"),
                    [this](const QJsonObject &) { open(); });
    m_commands->add(QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE"), QT_TRANSLATE_NOOP("DemoCommand", "Preferences…"),
                    [this](const QJsonObject &) { open(); });
    // Every change OK stores is told here; Reset has already written the
    // store when it says so, and the demo follows at once.
    m_commands->add(QStringLiteral("ID_CHANGED_SETTING"), QT_TRANSLATE_NOOP("DemoCommand", "Apply a changed setting"),
                    [this](const QJsonObject &params) {
                        const QJsonObject property = params.value(QStringLiteral("property")).toObject();
                        // The dialog reloads the host's pens before it
                        // finishes: its edited pens are taken now.
                        if (m_dialog && property.contains(QStringLiteral("ID_PEN_PROPERTY")))
                            m_pens = m_dialog->getPenjson();
                        // Only a reset is applied here; other stored changes take effect when
                        // ID_SETTING_PREFERENCES_FINISH arrives.
                        if (property.contains(QStringLiteral("resetSetting")))
                            apply();
                    });
    m_commands->add(QStringLiteral("ID_SETTING_PREFERENCES_FINISH"), QT_TRANSLATE_NOOP("DemoCommand", "Apply the preferences"),
                    [this](const QJsonObject &) { apply(); });

    QMenuBar *bar = m_window->menuBar();
    // The entry goes at the end of the menu bar's first menu. With an empty bar, or one whose
    // first action has no menu, the action goes on the bar itself.
    QMenu *first = bar->actions().isEmpty() ? nullptr : bar->actions().first()->menu();
    QAction *entry = m_commands->command(QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE"))->getQAction();
    if (first) {
        first->addSeparator();
        first->addAction(entry);
    } else {
        bar->addAction(entry);
    }
    // F9 on the window runs whatever tool the preferences give the side key.
    connect(m_sideKey, &QShortcut::activated, this, &DemoPreferences::pressSideKey);

    // The pens as a new installation has them, in the form the dialog edits.
    const QVariantMap pen = group(store, "ID_PEN_PROPERTY");
    // The same stored width and colour seed all four pens; only the smooth stroke gets the dash
    // style, and only ID_ITEM_STROKE_PAI gets a round cap.
    const int width = pen.value(QStringLiteral("frameDrawLineShape")).toInt();
    const QString colour = pen.value(QStringLiteral("frameDrawPenColor")).toString();
    m_pens = QJsonObject{
        {QStringLiteral("ID_ITEM_STROKE_SMOOTH"),
         QJsonObject{{QStringLiteral("Width"), width}, {QStringLiteral("Color"), colour},
                     {QStringLiteral("DashStyle"), pen.value(QStringLiteral("frameDrawPenStyle")).toString()}}},
        {QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"), QJsonObject{{QStringLiteral("Width"), width}, {QStringLiteral("Color"), colour}}},
        {QStringLiteral("ID_ITEM_STROKE_BRUSH"), QJsonObject{{QStringLiteral("Width"), width}, {QStringLiteral("Color"), colour}}},
        {QStringLiteral("ID_ITEM_STROKE_PAI"),
         QJsonObject{{QStringLiteral("Width"), width}, {QStringLiteral("Color"), colour}, {QStringLiteral("Cap"), QStringLiteral("RoundCap")}}},
    };

    // Storing the language first means apply() reads back the window's own language and does not
    // switch it: "en" is stored as "en_US" and read back as "en".
    storeWindowLanguage();
    apply();
}

void DemoPreferences::storeWindowLanguage()
{
    // The window's language (from the command line or the View menu) is the
    // one the preferences show and the about box reads its version file in.
    const QString language = storedLanguage(m_window->language());
    if (m_store->getValue(QStringLiteral("frameLanguage")).toString() != language)
        m_store->setValue(QStringLiteral("frameLanguage"), language);
}

QQuickItem *DemoPreferences::pageItem(LmCustomSettingWidget *dialog, const QString &name)
{
    // A null dialog, or one without a view, gives null.
    QQuickWidget *view = dialog ? dialog->quickWidget() : nullptr;
    // Drop-down lists open in the window's overlay, beside the page.
    return view ? DemoQuickItems::find(view->quickWindow()->contentItem(), name, true) : nullptr;
}

LmCustomSettingWidget *DemoPreferences::dialog() const { return m_dialog.data(); }
DemoDrawingDefaults *DemoPreferences::drawingDefaults() const { return m_drawing; }
DemoAutoSave *DemoPreferences::autoSave() const { return m_autoSave; }
QString DemoPreferences::sideKeyTool() const { return m_store->getValue(QStringLiteral("ID_SYSTEM_SETUP_K1")).toString(); }
QJsonObject DemoPreferences::pens() const { return m_pens; }

QAction *DemoPreferences::menuAction() const
{
    return m_commands->command(QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE"))->getQAction();
}

LmCustomSettingWidget *DemoPreferences::open()
{
    // The QPointer becomes null when the dialog is destroyed, and a new dialog is then built;
    // until that, open only raises the existing one.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return m_dialog;
    }
    // The dialog shows the stored language, so the window's language is written before the dialog
    // is built.
    storeWindowLanguage();

    m_dialog = new LmCustomSettingWidget(m_window);
    m_dialog->setILmConfigManager(m_store);
    m_dialog->setILmApplication(m_store);
    m_dialog->setILmActionsManager(m_commands);
    // When the dialog asks for pen properties it gets m_pens; the ID_CHANGED_SETTING handler
    // refreshes these from the dialog's edits.
    connect(m_dialog.data(), &LmCustomSettingWidget::signalGetPenProperty, this, [this] {
        if (m_dialog)
            m_dialog->setPenJson(m_pens);
    });
    m_dialog->initWindows({});
    // Every tab shows what is stored.
    m_dialog->updateSetting();
    const QRect area = m_window->geometry();
    // Centres the dialog on the window: a window at (0,0) sized 1200×800 has centre (599,399), so
    // a 600×400 dialog's top-left lands at (299,199).
    m_dialog->move(area.center() - QPoint(m_dialog->width() / 2, m_dialog->height() / 2));
    m_dialog->show();
    m_dialog->activateWindow();
    return m_dialog;
}

void DemoPreferences::apply()
{
    const QString language = demoLanguage(m_store->getValue(QStringLiteral("frameLanguage")).toString());
    // An unknown language code is ignored, and the window keeps its language.
    if (DemoLanguage::isKnown(language) && language != m_window->language())
        m_window->setLanguage(language);

    // The same colour goes to the canvas and to the document, so both show the same page colour.
    const QColor pageColour(m_store->getValue(QStringLiteral("frameSlideBackColor")).toString());
    m_canvas->setPageColour(pageColour);
    m_window->document()->setPageColour(pageColour);
    m_canvas->setReferenceLines(m_store->getValue(QStringLiteral("frameOpenReferSubline")).toBool(),
                                QColor(m_store->getValue(QStringLiteral("frameSublineColor")).toString()));

    const QString pen = m_store->getValue(QStringLiteral("frameteachDefaultPen")).toString();
    if (qApp->property("frameteachDefaultPen").toString() != pen)
        qApp->setProperty("frameteachDefaultPen", pen);

    // The rove type is passed on only when the navigator panel is an LmThumbnailPanel; any other
    // panel is skipped.
    if (auto *panel = qobject_cast<LmThumbnailPanel *>(m_window->navigatorPanel()))
        panel->changeRoveType(m_store->getValue(QStringLiteral("rovetype")).toString());

    // The helpers reload last, so their changed() signal comes after the window and canvas already
    // show the new values.
    m_drawing->reload();
    m_autoSave->reload();
}

void DemoPreferences::pressSideKey()
{
    const QString tool = sideKeyTool();
    // A tool name that names a registered command runs that command; any other name, including an
    // empty one, only gets a three-second status message.
    if (DemoCommand *command = m_commands->command(tool)) {
        command->execute();
        return;
    }
    // The tool's words as the preferences page shows them.
    m_window->statusBar()->showMessage(
        tr("Side key: %1").arg(QCoreApplication::translate("settingqml", tool.toLatin1().constData())), 3000);
}

GallerySteps DemoPreferences::gallerySteps(DemoWindow *window, const GalleryCamera &camera)
{
    // Each step is a deferred action. preferences() looks the object up by name when the step
    // runs, so no step holds a pointer to it.
    GallerySteps steps;
    auto addStep = [&steps](const QString &what, std::function<void()> step) { steps.append({what, std::move(step)}); };
    const auto shoot = camera.shoot;
    auto preferences = [window] { return window->findChild<DemoPreferences *>(QStringLiteral("demoPreferences")); };
    const QStringList tabs{QStringLiteral("common"), QStringLiteral("page"), QStringLiteral("draw"), QStringLiteral("shortcut")};
    // Two scales times four tabs give eight open-and-photograph pairs, named for example
    // "preferences-draw-1.5".
    for (const double scale : {1.0, 1.5}) {
        for (const QString &tab : tabs) {
            const QString name = QStringLiteral("preferences-%1-%2").arg(tab, scale == 1.0 ? QStringLiteral("1.0") : QStringLiteral("1.5"));
            addStep(QStringLiteral("the preferences' %1 tab at scale %2").arg(tab).arg(scale), [preferences, scale, tab] {
                // The scale is in force only while open() runs; after that the previous value is
                // restored.
                const QVariant before = qApp->property("scalefactor");
                qApp->setProperty("scalefactor", scale);
                LmCustomSettingWidget *dialog = preferences()->open();
                qApp->setProperty("scalefactor", before);
                clickPageItem(dialog, QStringLiteral("tab_") + tab);
            });
            addStep(QStringLiteral("photograph it"), [preferences, shoot, name] {
                if (LmCustomSettingWidget *dialog = preferences()->dialog()) {
                    shoot(dialog, name);
                    dialog->close();
                }
            });
        }
    }
    addStep(QStringLiteral("the preferences in Chinese"), [window, preferences] {
        window->setLanguage(QStringLiteral("zh_CN"));
        preferences()->open();
    });
    addStep(QStringLiteral("photograph it"), [window, preferences, shoot] {
        if (LmCustomSettingWidget *dialog = preferences()->dialog()) {
            shoot(dialog, QStringLiteral("preferences-common-zh_CN"));
            dialog->close();
        }
        // Switching back to English leaves the later steps with the language they started in.
        window->setLanguage(QStringLiteral("en"));
    });
    // A dark page with reference lines, chosen on the page tab and confirmed.
    addStep(QStringLiteral("a dark page with reference lines"), [preferences] {
        // The dialog is opened again because the previous photograph step closed it.
        LmCustomSettingWidget *dialog = preferences()->open();
        clickPageItem(dialog, QStringLiteral("tab_page"));
        clickPageItem(dialog, QStringLiteral("background_ID_PAGE_GREEN"));
        clickPageItem(dialog, QStringLiteral("rulerSwitch"));
        clickPageItem(dialog, QStringLiteral("sublineColor_ID_PAGE_COLOR4"));
        clickPageItem(dialog, QStringLiteral("okButton"));
    });
    addStep(QStringLiteral("the canvas after OK"), [window, preferences, shoot] {
        shoot(window, QStringLiteral("preferences-window-after-ok"));
        // The tour goes on with the page as it was.
        DemoPreferences *demo = preferences();
        // Writing the store and applying brings back a white page without reference lines; the
        // string "false" still reads as false through toBool.
        demo->m_store->setValue(QStringLiteral("frameSlideBackColor"), QStringLiteral("#ffffff"));
        demo->m_store->setValue(QStringLiteral("frameOpenReferSubline"), QStringLiteral("false"));
        demo->apply();
    });
    return steps;
}
