#pragma once

#include "fakeconfigmanager.h"
#include "lmcustomsettingwidget.h"
#include "quickitems.h"
#include "recordingactionsmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

// A teacher's stored preferences, as a host's store would hold them.
inline QVariantMap storedPreferences()
{
    return {
        {"frameLanguage", "zh_CN"},
        {"frameteachDefaultPen", "ID_ITEM_STROKE_BRUSH"},
        {"ID_TEXTBOX_PROPERTY", QVariantMap{{"frameFont", "Microsoft YaHei"}, {"frameFontSize", "24"},
                                            {"frameFontColor", "#333333"}}},
        {"frameOpenGesture", true},
        {"ID_AUTOSAVE_PROPERTY", QVariantMap{{"frameAutoSave", true}, {"frameAutoSaveTime", "10"}}},
        {"frameShowTemplateWindow", true},
        {"frameOpenSpotPenWidth", false},
        {"frameSlideBackColor", "#ffffff"},
        {"frameOpenReferSubline", "false"},
        {"frameSublineColor", "#179dfe"},
        {"rovetype", "ID_TRANSFORMER_SLIDEROVE"},
        {"ID_SYSTEM_SETUP_K1", "ID_TOOL_RULER"},
        {"ID_PEN_PROPERTY", QVariantMap{{"frameDrawLineShape", "5"}, {"frameDrawPenColor", "#ff1d11"},
                                        {"frameDrawPenStyle", "SolidLine"}}},
        {"ID_BORDER_PROPERTY", QVariantMap{{"frameDrawPaintColor", "#179dfe"}, {"frameDrawPaintPenColor", "#000000"},
                                           {"frameDrawPaintPenWidth", "2"}, {"frameDrawShapeBorderStyle", 5}}},
    };
}

// The store's own defaults, other than the teacher's choices above.
inline QVariantMap defaultPreferences()
{
    QVariantMap defaults = storedPreferences();
    defaults.insert("frameLanguage", "en_US");
    defaults.insert("frameOpenGesture", false);
    defaults.insert("ID_SYSTEM_SETUP_K1", "ID_ITEM_STROKE_FLUORESCENT");
    defaults.insert("frameSlideBackColor", "#0f261e");
    return defaults;
}

inline QJsonObject hostPens()
{
    return QJsonObject{
        {"ID_ITEM_STROKE_SMOOTH", QJsonObject{{"Width", 3}, {"Color", "#000000"}, {"DashStyle", "SolidLine"},
                                              {"Smoothing", 2}}},
        {"ID_ITEM_GEOMETRY_FREEHAND", QJsonObject{{"Width", 4}, {"Color", "#000000"}}},
        {"ID_ITEM_STROKE_BRUSH", QJsonObject{{"Width", 6}, {"Color", "#000000"}, {"Pressure", true}}},
        {"ID_ITEM_STROKE_PAI", QJsonObject{{"Width", 8}, {"Color", "#ffffff"}, {"Cap", "RoundCap"}}},
    };
}

// One preferences dialog as a host opens it: the store, the commands the
// dialog runs, the host's pens answered when asked, the page loaded.
struct SettingDialog
{
    explicit SettingDialog(const QVariantMap &stored = storedPreferences())
        : registry({"ID_CHANGED_SETTING", "ID_SETTING_PREFERENCES_FINISH"})
        , dialog(new LmCustomSettingWidget)
    {
        store.values = stored;
        store.defaults = defaultPreferences();
        pens = hostPens();
        QObject::connect(dialog.data(), &LmCustomSettingWidget::signalGetPenProperty, dialog.data(),
                         [this](const QString &who) {
                             store.reads.append("signalGetPenProperty(" + who + ")");
                             dialog->setPenJson(pens);
                         });
        dialog->setILmConfigManager(&store);
        dialog->setILmApplication(&store);
        dialog->setILmActionsManager(&registry);
    }
    ~SettingDialog() { delete dialog.data(); }

    void open()
    {
        dialog->initWindows({});
        dialog->move(300, 150);
        dialog->show();
    }

    // Each "ID_CHANGED_SETTING" run's "property" record.
    QList<QJsonObject> notifications() const
    {
        QList<QJsonObject> records;
        for (const RecordingAction::Call &call : registry.action("ID_CHANGED_SETTING")->calls)
            records << call.params.value("property").toObject();
        return records;
    }

    // A control the teacher can see; hidden tabs keep theirs out of reach.
    QQuickItem *item(const QString &name, bool visibleOnly = true) const
    {
        // Pop-ups of drop-down lists live in the window's overlay, beside the page.
        return findItem(dialog->quickWidget()->quickWindow()->contentItem(), name, visibleOnly);
    }

    // Delegates and pop-ups hang in the item tree, not the object tree.
    static QQuickItem *findItem(QQuickItem *item, const QString &name, bool visibleOnly)
    {
        return QuickItems::find(item, name, visibleOnly);
    }

    FakeConfigManager store;
    RecordingActionsManager registry;
    QJsonObject pens;
    QPointer<LmCustomSettingWidget> dialog;
};

// The host's icon folder, as the demo installs it.
inline void useDemoIcons()
{
    QDir::setSearchPaths("imageDir", {QStringLiteral(QUILLSPAN_DEMO_ICONS)});
}
