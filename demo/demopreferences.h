#pragma once

#include "gallerycamera.h"

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QTimer>

#include <functional>

class DemoCanvas;
class DemoCommandRegistry;
class DemoConfigStore;
class DemoWindow;
class LmCustomSettingWidget;
class QAction;
class QQuickItem;
class QShortcut;
class QWidget;

// What new items take when they are made: text boxes, pen strokes and
// shapes. Read from the preferences; changed() tells the tools that make
// them when the teacher has chosen again.
class DemoDrawingDefaults : public QObject
{
    Q_OBJECT
public:
    explicit DemoDrawingDefaults(DemoConfigStore *store, QObject *parent = nullptr);

    // Family and pixel size of a new text box, and its colour.
    QFont textFont() const;
    QColor textColour() const;
    // Colour, width and line style of a new pen stroke.
    QPen strokePen() const;
    // A new shape's inside, and its border (Qt::NoPen: no border).
    QColor shapeFill() const;
    QPen shapeBorder() const;
    // The pen in hand when a lesson starts, e.g. "ID_ITEM_STROKE_BRUSH".
    QString teachingPen() const;

    // Reads the preferences again; changed() when anything differs.
    void reload();

Q_SIGNALS:
    void changed();

private:
    DemoConfigStore *m_store;
    QVariantMap m_values;
};

// Saves the lesson every few minutes while the preferences ask for it. What
// saving is belongs to the lesson's file service: setSaver.
class DemoAutoSave : public QObject
{
    Q_OBJECT
public:
    explicit DemoAutoSave(DemoConfigStore *store, QObject *parent = nullptr);

    void setSaver(std::function<void()> saver);
    bool isActive() const;
    int intervalMinutes() const;
    void reload();

private:
    DemoConfigStore *m_store;
    QTimer m_timer;
    std::function<void()> m_saver;
};

// The demo's preferences: the commands that open the dialog (the title
// bar's "IDR_SETUP" and the file menu's "ID_CUSTOMIZE_CONFIGURATION_INTERFACE",
// also in the demo's menu), the answers to what the dialog asks of its host,
// and the settings acting on the demo as soon as OK or Reset stores them.
class DemoPreferences : public QObject
{
    Q_OBJECT
public:
    DemoPreferences(DemoWindow *window, DemoConfigStore *store, DemoCommandRegistry *commands, DemoCanvas *canvas);

    // Opens the dialog, or brings the open one forward.
    LmCustomSettingWidget *open();
    // Records the window's language as the stored language.
    void storeWindowLanguage();
    LmCustomSettingWidget *dialog() const;
    DemoDrawingDefaults *drawingDefaults() const;
    DemoAutoSave *autoSave() const;
    // The tool the board's side key (F9 in the demo) starts.
    QString sideKeyTool() const;
    QAction *menuAction() const;
    // The per-pen properties the dialog edits.
    QJsonObject pens() const;

    // Brings the demo in line with the stored preferences.
    void apply();

    // The control of the dialog's page named `name` that the teacher can
    // see (the entries of an open drop-down list too), or null.
    static QQuickItem *pageItem(LmCustomSettingWidget *dialog, const QString &name);

    // Gallery views of the dialog: each tab at two scales, the common tab in Chinese.
    static GallerySteps gallerySteps(DemoWindow *window, const GalleryCamera &camera);

private:
    void pressSideKey();

    DemoWindow *m_window;
    DemoConfigStore *m_store;
    DemoCommandRegistry *m_commands;
    DemoCanvas *m_canvas;
    DemoDrawingDefaults *m_drawing;
    DemoAutoSave *m_autoSave;
    QShortcut *m_sideKey;
    QPointer<LmCustomSettingWidget> m_dialog;
    QJsonObject m_pens;
};
