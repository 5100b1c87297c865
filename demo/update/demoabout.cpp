/*
 * Wires the help commands to an update service and to a worker object that lives on its own
 * thread. The constructor registers three commands by id, moves the worker onto `m_workerThread`,
 * and routes the service's lookup answers to the open about box and to `status`. Opening the about
 * box replaces any earlier box, connects its `startThread` signal to the worker across threads and
 * starts a lookup. A check goes through the box when one exists and straight to the worker
 * otherwise. The object is also the box's settings source: it forwards everything to the config
 * store, except that it fills in the interface language.
 */
#include "demoabout.h"

#include "democommandregistry.h"
#include "democonfigstore.h"
#include "democontrollers.h"
#include "demoupdaterwindow.h"
#include "demoupdateservice.h"
#include "demowindow.h"
#include "lmcheckupdatethread.h"
#include "lmmessagebox.h"
#include "lmwidgethelper.h"
#include "mainmenuhelps.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

DemoAbout::DemoAbout(DemoCommandRegistry *commands, DemoConfigStore *config, DemoControllerManager *controllers,
                     std::function<QString()> language, QWidget *window)
    : QObject(window)
    , m_commands(commands)
    , m_config(config)
    , m_controllers(controllers)
    , m_language(std::move(language))
    , m_window(window)
    , m_service(new DemoUpdateService(this))
    , m_worker(new lmCheckupdateThread)
{
    // A real feed is an https address in the settings; without one, the
    // feed shipped beside the program.
    const QUrl feed(m_config->getValue(QStringLiteral("updateFeedUrl")).toString());
    // Only a non-empty setting replaces the service's feed address; with none the service keeps
    // the address it already has.
    if (!feed.isEmpty())
        m_service->setFeedUrl(feed);
    // The destructor clears this registration again.
    m_controllers->setSoftWareUpdate(m_service);

    m_worker->moveToThread(&m_workerThread);
    // The worker has no parent, so it is deleted through deleteLater when the thread finishes,
    // which the destructor brings about.
    connect(&m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerThread.setObjectName(QStringLiteral("update check"));
    m_workerThread.start();

    // Commands are found again by these id strings; addMenuEntry looks up ID_SOFTWARE_ABOUT this
    // way.
    m_commands->add(QStringLiteral("ID_SOFTWARE_ABOUT"), QT_TRANSLATE_NOOP("DemoCommand", "About Quillspan"),
                    [this](const QJsonObject &) { openAboutBox(); });
    m_commands->add(QStringLiteral("ID_SOFTWARE_UPDATE_NEW"), QT_TRANSLATE_NOOP("DemoCommand", "Check for updates"),
                    [this](const QJsonObject &) { startCheck(); });
    // The message text arrives in the parameters under the key "error".
    m_commands->add(QStringLiteral("ID_SHOW_POETRY_ERROR"), QT_TRANSLATE_NOOP("DemoCommand", "Show an error"),
                    [this](const QJsonObject &params) { showError(params); });

    connect(m_service, &DemoUpdateService::lookedUp, this, [this](const QJsonObject &result) {
        // Answers that arrive with no box open are dropped; because `m_box` is a QPointer, a box
        // deleted elsewhere reads as null here.
        if (!m_box)
            return;
        if (result.value(QStringLiteral("bUpdate")).toBool()) {
            // The box takes its fields as strings, so the flag is passed as the text "true".
            m_box->InsertUpdateText({{QStringLiteral("bUpdate"), QStringLiteral("true")},
                                     {QStringLiteral("Version"), result.value(QStringLiteral("Version")).toString()},
                                     {QStringLiteral("Log"), result.value(QStringLiteral("Log")).toString()}});
            Q_EMIT status(tr("Version %1 is available.").arg(result.value(QStringLiteral("Version")).toString()));
        } else {
            Q_EMIT status(tr("Quillspan is up to date."));
        }
    });
    connect(m_service, &DemoUpdateService::lookUpFailed, this,
            [this](const QString &message) { Q_EMIT status(tr("No update information: %1").arg(message)); });
    connect(m_service, &DemoUpdateService::updaterLaunched, this, [this](bool, const QString &message) { Q_EMIT status(message); });
}

DemoAbout::~DemoAbout()
{
    // The thread is asked to quit and then waited for, so it has stopped before the QThread member
    // is destroyed; destroying a running QThread is fatal.
    m_workerThread.quit();
    m_workerThread.wait();
    m_controllers->setSoftWareUpdate(nullptr);
    delete m_box;
}

DemoUpdateService *DemoAbout::service() const { return m_service; }
MainMenuHelps *DemoAbout::aboutBox() const { return m_box.data(); }
void DemoAbout::setOffline(bool offline) { m_service->setOffline(offline); }

void DemoAbout::openAboutBox()
{
    // Any earlier box is deleted first, including one kept hidden after "Update now"; deleting a
    // null pointer does nothing.
    delete m_box;
    // The box closes half a second after "Update now", and the check's answer
    // may come later: it stays, hidden, to hand that answer to the updater. The
    // next box or the service's end deletes it.
    auto *box = new MainMenuHelps(LmWidgetHelper::scaleFactor(1.0), m_window);
    m_box = box;
    box->setActionManager(m_commands);
    box->setILmConfigManager(this);
    box->setControllerManager(m_controllers);
    box->init({});
    // Queued because the worker lives on another thread; the service pointer sent with the signal
    // reaches threadStart there.
    connect(box, &MainMenuHelps::startThread, m_worker, &lmCheckupdateThread::threadStart, Qt::QueuedConnection);
    box->show();
    box->activateWindow();
    // What the feed offers, shown before the teacher asks for it.
    m_service->setLanguage(m_language());
    m_service->lookUp();
}

void DemoAbout::startCheck()
{
    m_service->setLanguage(m_language());
    // Each check is answered to the box once: wired again for this one.
    if (m_box) {
        m_box->setControllerManager(m_controllers);
        Q_EMIT m_box->startThread(m_service);
    } else {
        // With no box, the same worker slot is invoked by name through the meta-object system and
        // queued onto the worker's thread.
        QMetaObject::invokeMethod(m_worker, "threadStart", Qt::QueuedConnection,
                                  Q_ARG(ILmSoftWareUpdate *, m_service));
    }
    Q_EMIT status(tr("Checking for updates…"));
}

void DemoAbout::showError(const QJsonObject &params)
{
    const QString text = params.value(QStringLiteral("error")).toString();
    Q_EMIT status(text);
    // Shown with open() and deleted on close, so each error gets a box of its own.
    auto *message = new QMessageBox(QMessageBox::Warning, tr("Update"), text, QMessageBox::Ok, m_window);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setObjectName(QStringLiteral("updateError"));
    message->open();
}

void DemoAbout::addMenuEntry(QMenu *helpMenu)
{
    helpMenu->addAction(m_commands->command(QStringLiteral("ID_SOFTWARE_ABOUT"))->getQAction());
}

void DemoAbout::save() { m_config->save(); }
void DemoAbout::resetToDefaults() { m_config->resetToDefaults(); }
void DemoAbout::setMapValue(QString key, QVariantMap value) { m_config->setMapValue(key, value); }
void DemoAbout::setValue(QString key, QVariant value) { m_config->setValue(key, value); }

QVariant DemoAbout::getValue(QString key)
{
    const QVariant value = m_config->getValue(key);
    // Only "frameLanguage" has a fallback: an empty stored value is replaced by the current
    // interface language, e.g. "en".
    if (key == QLatin1String("frameLanguage") && value.toString().isEmpty())
        return m_language();
    return value;
}

// Each step only runs later, so the lambdas capture `window`, `about` and `shoot` by value; the
// 400 ms and 200 ms delays let each window appear before it is photographed.
GallerySteps DemoAbout::gallerySteps(DemoWindow *window, const GalleryCamera &camera)
{
    GallerySteps steps;
    auto addStep = [&steps](const QString &what, std::function<void()> step) { steps.append({what, std::move(step)}); };
    const auto shoot = camera.shoot;
    DemoAbout *about = window->about();
    addStep(QStringLiteral("the about box with the change log"), [window, about, shoot] {
        window->commands()->command(QStringLiteral("ID_SOFTWARE_ABOUT"))->execute();
        // The box is read again after the delay, because executing the command has just replaced
        // it; using `about` as the timer's context drops the shot if `about` is gone.
        QTimer::singleShot(400, about, [about, shoot] {
            if (MainMenuHelps *box = about->aboutBox())
                shoot(box, QStringLiteral("about-box-change-log"));
        });
    });
    addStep(QStringLiteral("the toast while the updater runs"), [about, shoot] {
        if (MainMenuHelps *box = about->aboutBox())
            box->close();
        // The about box's own words for it, from the module's catalogue.
        const char *running = "ID_SOFTWARE_EXISTING";
        // The text is looked up by id in the MainMenuHelps translation context, so it matches what
        // the box itself shows.
        auto *toast = new LmMessageBox(LmWidgetHelper::scaleFactor(1.0), MainMenuHelps::tr(running));
        toast->setAttribute(Qt::WA_DeleteOnClose);
        toast->show();
        QTimer::singleShot(200, toast, [toast, shoot] { shoot(toast, QStringLiteral("toast-updater-running")); });
    });
    addStep(QStringLiteral("the updater window"), [about, shoot] {
        // The same hand-over the updater program reads, shown in this process.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(about->service(), &DemoUpdateService::lookedUp, about, [about, shoot, connection](const QJsonObject &result) {
            QObject::disconnect(*connection);
            auto *updater = new DemoUpdaterWindow(result, QDir::temp().filePath(QStringLiteral("quillspan-gallery-staging")));
            updater->setAttribute(Qt::WA_DeleteOnClose);
            updater->show();
            QTimer::singleShot(200, updater, [updater, shoot] {
                shoot(updater, QStringLiteral("updater-window"));
                // The second timer photographs whatever state the download has reached by 500 ms;
                // closing the window then deletes it.
                updater->downloadButton()->click();
            });
            QTimer::singleShot(500, updater, [updater, shoot] {
                shoot(updater, QStringLiteral("updater-staged"));
                updater->close();
            });
        });
        // The lookup starts only after the connection exists, so its answer cannot be missed.
        about->service()->lookUp();
    });
    return steps;
}
