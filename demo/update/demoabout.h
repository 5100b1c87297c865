#pragma once

#include "gallerycamera.h"
#include "ilmconfigmanager.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>

class DemoCommandRegistry;
class DemoConfigStore;
class DemoControllerManager;
class DemoUpdateService;
class DemoWindow;
class MainMenuHelps;
class QMenu;
class QWidget;
class lmCheckupdateThread;

// Help → About in the demo host: the commands that open the about box, run
// an update check on the about box's worker thread and show a check's
// network error, over the demo's update service.
class DemoAbout : public QObject, private ILmConfigManager
{
    Q_OBJECT
public:
    // `language` gives the interface language of the moment ("zh_CN", "en", …).
    DemoAbout(DemoCommandRegistry *commands, DemoConfigStore *config, DemoControllerManager *controllers,
              std::function<QString()> language, QWidget *window);
    ~DemoAbout() override;

    DemoUpdateService *service() const;
    // The open about box, if any.
    MainMenuHelps *aboutBox() const;
    // Checks go to a closed port on this machine, as without a network.
    void setOffline(bool offline);

    // Puts About into the host's Help menu.
    void addMenuEntry(QMenu *helpMenu);

    // The gallery's views of the about box, the toast and the updater:
    // `addStep(what, step)` queues a step, `shoot(widget, name)` photographs.
    static GallerySteps gallerySteps(DemoWindow *window, const GalleryCamera &camera);

Q_SIGNALS:
    void status(const QString &text);

private:
    void openAboutBox();
    void startCheck();
    void showError(const QJsonObject &params);

    // The settings the about box reads: the demo's store, which keeps the
    // interface language under its own key.
    void save() override;
    void resetToDefaults() override;
    QVariant getValue(QString key) override;
    void setMapValue(QString key, QVariantMap value) override;
    void setValue(QString key, QVariant value) override;

    DemoCommandRegistry *m_commands;
    DemoConfigStore *m_config;
    DemoControllerManager *m_controllers;
    std::function<QString()> m_language;
    QWidget *m_window;
    DemoUpdateService *m_service;
    QThread m_workerThread;
    lmCheckupdateThread *m_worker;
    QPointer<MainMenuHelps> m_box;
};
