/*
 * Connects the demo window to lesson sharing, feedback and the "what's new" card. It registers
 * commands and menu entries, and builds each dialog afresh on every request, deleting the one
 * before. The cloud location comes from settings, from a folder set for this run, or, when working
 * offline, from a loopback port with no listener, so that requests fail. A share's id joins a UUID
 * made for this run with a revision counter that rises on every presentation change. gallerySteps
 * scripts a run through these dialogs that photographs each stage.
 */
#include "democloud.h"

#include "democanvas.h"
#include "democommandregistry.h"
#include "democonfigstore.h"
#include "demodocument.h"
#include "demowindow.h"
#include "lmcloudoperator.h"
#include "lmcloudsettings.h"
#include "lmfileshare.h"
#include "lmshareclassfile.h"
#include "lmwidgethelper.h"
#include "newfunctionwidget.h"
#include "userfeedbackwarnwidget.h"
#include "userfeedbackwidget.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

const char *const DemoCloud::shareCommand = "ID_FILE_SHARE";
const char *const DemoCloud::feedbackCommand = "ID_SYSTEM_HELP_FEEDBACK";
const char *const DemoCloud::feedbackFinishCommand = "ID_SYSTEM_HELP_FEEDBACK_FINISH";

namespace {
const QString offlineKey = QStringLiteral("workOffline");
const QString whatsNewKey = QStringLiteral("whatsNewSeenVersion");

// A loopback port nothing listens on: every connection to it is refused.
quint16 closedLoopbackPort()
{
    // Listening on port 0 lets the system pick a free port; closing at once leaves that port with
    // no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

DemoCloud::DemoCloud(DemoWindow *window, DemoDocument *document, DemoCommandRegistry *commands, DemoConfigStore *config)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_commands(commands)
    , m_config(config)
    , m_lessonId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // These commands run share() and showFeedback(), and also back the menu actions added in
    // addMenuEntries.
    m_commands->add(QString::fromLatin1(shareCommand), QT_TRANSLATE_NOOP("DemoCommand", "Share with a QR code…"),
                    [this](const QJsonObject &) { share(); });
    m_commands->add(QString::fromLatin1(feedbackCommand), QT_TRANSLATE_NOOP("DemoCommand", "Feedback…"),
                    [this](const QJsonObject &) { showFeedback(); });
    // Run by the form when feedback goes out; nothing more to do here.
    m_commands->add(QString::fromLatin1(feedbackFinishCommand), QT_TRANSLATE_NOOP("DemoCommand", "Feedback sent"),
                    [](const QJsonObject &) {});
    // A share is of the lesson as it is: a changed lesson is shared anew.
    connect(m_document, &DemoDocument::presentationChanged, this, [this] { ++m_revision; });
    // Watches the window for language changes so the menu texts follow.
    m_window->installEventFilter(this);
}

DemoCloud::~DemoCloud()
{
    // The dialogs are parented to the window but also deleted here.
    delete m_share;
    delete m_feedback;
    delete m_whatsNew;
}

void DemoCloud::addMenuEntries(QMenu *fileMenu, QMenuBar *menuBar)
{
    fileMenu->addSeparator();
    fileMenu->addAction(m_commands->command(QString::fromLatin1(shareCommand))->getQAction());
    // Created with no text; retranslate() fills it in.
    m_offlineAction = fileMenu->addAction(QString());
    m_offlineAction->setCheckable(true);
    m_offlineAction->setChecked(isOffline());
    // Toggling writes the setting; setOffline sets the check again, and its early return stops
    // that from looping.
    connect(m_offlineAction, &QAction::toggled, this, &DemoCloud::setOffline);

    m_helpMenu = menuBar->addMenu(QString());
    m_helpMenu->addAction(m_commands->command(QString::fromLatin1(feedbackCommand))->getQAction());
    m_whatsNewAction = m_helpMenu->addAction(QString());
    connect(m_whatsNewAction, &QAction::triggered, this, [this] { showWhatsNew(); });
    retranslate();
}

QMenu *DemoCloud::helpMenu() const
{
    return m_helpMenu;
}

void DemoCloud::retranslate()
{
    if (m_offlineAction)
        m_offlineAction->setText(tr("Work offline"));
    if (m_helpMenu)
        m_helpMenu->setTitle(tr("&Help"));
    if (m_whatsNewAction)
        m_whatsNewAction->setText(tr("What's new"));
}

bool DemoCloud::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    // Never swallows an event.
    return QObject::eventFilter(watched, event);
}

bool DemoCloud::isOffline() const
{
    return m_config->getValue(offlineKey).toBool();
}

void DemoCloud::setOffline(bool offline)
{
    // An unchanged value saves nothing and emits nothing.
    if (offline == isOffline())
        return;
    m_config->setValue(offlineKey, offline);
    if (m_offlineAction)
        m_offlineAction->setChecked(offline);
    Q_EMIT offlineChanged(offline);
}

QUrl DemoCloud::location() const
{
    // Online, a folder set for this run takes precedence over the stored location and is used as a
    // collection.
    if (!isOffline())
        return m_sessionLocation.isEmpty() ? LmCloudSettings::location() : LmCloudSettings::asCollection(m_sessionLocation);
    auto *self = const_cast<DemoCloud *>(this);
    // The port is picked on first use and kept for the run.
    if (!self->m_closedPort)
        self->m_closedPort = closedLoopbackPort();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_closedPort));
}

void DemoCloud::setLocation(const QUrl &location)
{
    LmCloudSettings::setLocation(location);
}

void DemoCloud::setSessionLocation(const QUrl &location)
{
    m_sessionLocation = location;
}

double DemoCloud::scale() const
{
    const QVariant value = qApp->property("scalefactor");
    return value.isValid() ? value.toDouble() : 1.0;
}

QString DemoCloud::lessonGuid() const
{
    // For example, three presentation changes after start give "<uuid>-r3".
    return QStringLiteral("%1-r%2").arg(m_lessonId).arg(m_revision);
}

LmFileShare *DemoCloud::share()
{
    // Only one share dialog exists at a time.
    delete m_share;
    m_share = new LmFileShare(scale(), m_window);
    m_share->initWidget({});
    m_share->shareLibrary()->setLocation(location());
    // A folder of this run's own is its own public base too.
    if (!m_sessionLocation.isEmpty())
        m_share->shareLibrary()->setPublicBase(m_sessionLocation);

    const QString guid = lessonGuid();
    // A cache folder for each share id, emptied first so that no earlier pictures with the same id
    // are left in it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/share-pages/") + guid;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // Each page is exported as a JPEG whose name starts with "page"; the returned paths go into
    // the upload below.
    const QStringList images = m_share->exportPictures(m_window->canvas(), folder + QStringLiteral("/page"), QStringLiteral("jpg"));
    m_share->show();
    m_share->activateWindow();

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QJsonObject file;
    file.insert(QStringLiteral("file_guid"), guid);
    // The local path is built from the document's title in the documents folder.
    file.insert(QStringLiteral("localfilePath"), documents + QLatin1Char('/') + m_document->title() + QStringLiteral(".vqz"));
    file.insert(QStringLiteral("images"), QJsonArray::fromStringList(images));
    m_share->UploadShareFile(file);
    return m_share;
}

UserFeedbackWidget *DemoCloud::showFeedback()
{
    // A form that was closed may still be waiting for its answer: it goes
    // when the next one opens.
    delete m_feedback;
    // The demo has no signed-in account: feedback goes without a user id.
    m_feedback = new UserFeedbackWidget(nullptr, scale(), m_window);
    // Given the command registry so the form can run the finish command when feedback goes out.
    m_feedback->setILmActionsManager(m_commands);
    m_feedback->cloudOperator()->setLocation(location());
    m_feedback->show();
    m_feedback->activateWindow();
    return m_feedback;
}

NewFunctionWidget *DemoCloud::showWhatsNew()
{
    delete m_whatsNew;
    m_whatsNew = new NewFunctionWidget(scale(), m_window);
    m_whatsNew->setAttribute(Qt::WA_DeleteOnClose);
    m_whatsNew->initWidget({});
    m_whatsNew->show();
    m_whatsNew->activateWindow();
    return m_whatsNew;
}

QString DemoCloud::version()
{
    return QStringLiteral(QUILLSPAN_DEMO_VERSION);
}

bool DemoCloud::showWhatsNewOnFirstStart()
{
    // Shown once for each version; the version is saved before the card opens.
    if (m_config->getValue(whatsNewKey).toString() == version())
        return false;
    m_config->setValue(whatsNewKey, version());
    m_config->save();
    showWhatsNew();
    return true;
}

LmFileShare *DemoCloud::shareDialog() const { return m_share; }
UserFeedbackWidget *DemoCloud::feedbackDialog() const { return m_feedback; }
NewFunctionWidget *DemoCloud::whatsNewCard() const { return m_whatsNew; }

GallerySteps DemoCloud::gallerySteps(DemoWindow *window, const GalleryCamera &camera)
{
    const QString folder = camera.folder;
    const auto shoot = camera.shoot;
    // The steps use the DemoCloud found among the window's children.
    DemoCloud *cloud = window->findChild<DemoCloud *>();
    auto frameOf = [](LmFileShare *dialog) -> QWidget * {
        return dialog ? dialog->findChild<QWidget *>(QStringLiteral("mainWidget")) : nullptr;
    };
    auto expect = [fail = camera.fail](bool ok, const char *what) {
        if (!ok)
            fail(QString::fromUtf8(what));
    };
    GallerySteps steps;
    // A share dialog separate from share(), fed progress values 2 and 5 and photographed, then
    // closed.
    steps.append({QStringLiteral("sharing the lesson: the pages on their way"), [cloud, folder, frameOf, shoot] {
        // The gallery's own cloud folder: every run starts from nothing.
        QDir(folder + QStringLiteral("/cloud")).removeRecursively();
        // Later shares in this run go to the gallery's folder.
        cloud->setSessionLocation(QUrl::fromLocalFile(folder + QStringLiteral("/cloud")));
        auto *dialog = new LmFileShare(cloud->scale(), cloud->m_window);
        dialog->initWidget({});
        dialog->show();
        dialog->sltsharefileProgress(2, 5);
        shoot(frameOf(dialog), QStringLiteral("share-progress"));
        dialog->close();
    }});
    steps.append({QStringLiteral("sharing the lesson"), [cloud] { cloud->share(); }});
    steps.append({QStringLiteral("the QR code"), [cloud, frameOf, shoot, expect] {
        LmFileShare *dialog = cloud->shareDialog();
        QLabel *code = dialog ? dialog->findChild<QLabel *>(QStringLiteral("codeLabel")) : nullptr;
        expect(code && code->isVisible(), "the share's QR code did not come");
        if (dialog)
            shoot(frameOf(dialog), QStringLiteral("share-code"));
    }});
    steps.append({QStringLiteral("the code enlarged"), [cloud, shoot] {
        if (LmFileShare *dialog = cloud->shareDialog()) {
            QWidget *panel = dialog->findChild<QWidget *>(QStringLiteral("contentPanel"));
            // A synthetic press on the code panel; 200 ms later the overlay is photographed and
            // closed with its round button.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(panel, &press);
            QTimer::singleShot(200, dialog, [dialog, shoot] {
                shoot(dialog->findChild<QWidget *>(QStringLiteral("overlay")), QStringLiteral("share-code-enlarged"));
                dialog->findChild<QToolButton *>(QStringLiteral("roundCloseButton"))->click();
            });
        }
    }});
    steps.append({QStringLiteral("sharing while offline"), [cloud] {
        // Offline, the share goes to the closed port, and the next step expects the network error
        // view.
        cloud->setOffline(true);
        cloud->share();
    }});
    steps.append({QStringLiteral("the network error"), [cloud, frameOf, shoot, expect] {
        LmFileShare *dialog = cloud->shareDialog();
        QLabel *status = dialog ? dialog->findChild<QLabel *>(QStringLiteral("statusLabel")) : nullptr;
        expect(status && status->text() == LmWidgetHelper::keyText(QStringLiteral("ID_NetWork_Connect_Error")), "the share's error view did not come");
        if (dialog) {
            shoot(frameOf(dialog), QStringLiteral("share-network-error"));
            dialog->close();
        }
        // Back online for the steps that follow.
        cloud->setOffline(false);
    }});
    steps.append({QStringLiteral("feedback with a wrong contact"), [cloud, shoot, expect] {
        UserFeedbackWidget *form = cloud->showFeedback();
        form->findChild<QTextEdit *>(QStringLiteral("feedbackEdit"))->setPlainText(QStringLiteral("The QR code is handy."));
        form->findChild<QLineEdit *>(QStringLiteral("contactEdit"))->setText(QStringLiteral("my phone"));
        // The contact given is not a usable one, so the form is expected to show its error label.
        form->findChild<QPushButton *>(QStringLiteral("submitBtn"))->click();
        expect(form->findChild<QLabel *>(QStringLiteral("errorLabel"))->isVisible(), "the feedback form showed no error");
        // Photographed after 100 ms, once the error has been painted.
        QTimer::singleShot(100, form, [form, shoot] { shoot(form, QStringLiteral("feedback-error")); });
    }});
    steps.append({QStringLiteral("feedback sent"), [cloud] {
        UserFeedbackWidget *form = cloud->feedbackDialog();
        if (!form)
            return;
        // Fills in a well-formed contact and submits the form again.
        form->findChild<QLineEdit *>(QStringLiteral("contactEdit"))->setText(QStringLiteral("teacher@school.example"));
        form->findChild<QPushButton *>(QStringLiteral("submitBtn"))->click();
    }});
    steps.append({QStringLiteral("the notice"), [shoot, expect] {
        userfeedbackWarnWidget *notice = nullptr;
        // Keeps the first top-level widget that is a feedback notice.
        for (QWidget *widget : QApplication::topLevelWidgets())
            notice = notice ? notice : qobject_cast<userfeedbackWarnWidget *>(widget);
        expect(notice, "the feedback notice did not come");
        if (notice) {
            shoot(notice, QStringLiteral("feedback-notice"));
            notice->close();
        }
    }});
    steps.append({QStringLiteral("what's new"), [cloud, shoot] {
        NewFunctionWidget *card = cloud->showWhatsNew();
        // Photographed and closed 100 ms after opening.
        QTimer::singleShot(100, card, [card, shoot] {
            shoot(card, QStringLiteral("whats-new"));
            card->close();
        });
    }});
    return steps;
}
