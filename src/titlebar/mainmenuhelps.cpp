#include "mainmenuhelps.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "ilmconfigmanager.h"
#include "ilmcontrollermanager.h"
#include "ilmserviceprovider.h"
#include "lmmessagebox.h"
#include "lmprocessprobe.h"
#include "lmwidgethelper.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every key ReadSettings reads lives under this ini group.
const char versionGroup[] = "versionInformation";

QString fontFamily()
{
    return QApplication::font().family();
}

} // namespace

MainMenuHelps::MainMenuHelps(double scaleFactor, QWidget *parent)
    : LmBaseDialog(parent, true)
    , m_parent(parent)
    , m_scaleFactor(scaleFactor)
{
    // One level of any override cursor still set is removed, so the box opens with the normal
    // pointer.
    QApplication::restoreOverrideCursor();
    // Registers the host's types with the meta-type system before the string-based connections in
    // setControllerManager name them.
    LmWidgetHelper::registerHostMetaTypes();
}

// A toast still showing stays its two seconds, then deletes itself.
MainMenuHelps::~MainMenuHelps() = default;

void MainMenuHelps::setActionManager(ILmActionsManager *manager)
{
    m_actionsManager = manager;
}

void MainMenuHelps::setILmConfigManager(ILmConfigManager *manager)
{
    m_configManager = manager;
}

void MainMenuHelps::setControllerManager(ILmControllerManager *manager)
{
    m_controllerManager = manager;
    // Wired twice, a result must still be handled once.
    disconnectService();
    m_softwareUpdate = nullptr;
    // A missing link anywhere in manager, provider, service or service object leaves the box
    // without connections; with no service at all, slotCheckUpDate only resets the buttons.
    ILmServiceProvider *provider = manager ? manager->getServiceProvider() : nullptr;
    m_softwareUpdate = provider ? provider->getSoftWareUpdate() : nullptr;
    QObject *service = m_softwareUpdate ? m_softwareUpdate->getObject() : nullptr;
    if (!service)
        return;
    // String-based SIGNAL/SLOT connections are used because the service is reached only as a plain
    // QObject. The returned handles are kept so disconnectService can cut exactly these two
    // connections.
    m_resultConnection = connect(service, SIGNAL(sigAllVersionCheckResult(QJsonObject)), this,
                                 SLOT(slotCheckUpDate(QJsonObject)));
    m_errorConnection = connect(service, SIGNAL(signalError(ErrorInfo)), this, SLOT(slotError(ErrorInfo)));
}

void MainMenuHelps::disconnectService()
{
    // Disconnecting an empty Connection does nothing, so this can run before any wiring exists.
    disconnect(m_resultConnection);
    disconnect(m_errorConnection);
    m_resultConnection = {};
    m_errorConnection = {};
}

QString MainMenuHelps::selectpixmap(QString name)
{
    // Example: name "help_Logo" gives "imageDir:/other/help_Logo.png", which resolves through the
    // "imageDir" search-path prefix; the path is also kept in m_picturePath.
    m_picturePath = QStringLiteral("%1%2/%3.%4").arg(m_imageDir, QStringLiteral("other"), name, QStringLiteral("png"));
    return m_picturePath;
}

void MainMenuHelps::setcursor()
{
    QApplication::restoreOverrideCursor();
}

QString MainMenuHelps::updaterProgram()
{
    // slotCheckUpDate uses this name to test whether the updater is already running.
    return LmProcessProbe::programName(QStringLiteral("Renewly"));
}

QString MainMenuHelps::versionFile(const QString &language)
{
    // Only "zh_CN" selects "version.ini"; every other code, including an unset language, reads
    // "version_en.ini".
    return language == QLatin1String("zh_CN") ? QStringLiteral("iniDir:/version.ini")
                                              : QStringLiteral("iniDir:/version_en.ini");
}

void MainMenuHelps::init(const QMap<QString, QVariant> &params)
{
    const double s = m_scaleFactor;
    // px converts the design sizes below by the scale factor given at construction, through
    // LmWidgetHelper::scaled.
    auto px = [s](double value) { return LmWidgetHelper::scaled(s, value); };
    const QString family = fontFamily();

    m_params = params;
    // Any "imageDir" entry the caller passes is overwritten with the box's own image prefix.
    m_params.insert(QStringLiteral("imageDir"), m_imageDir);

    auto closeImage = [this](const char *name) {
        return QStringLiteral("%1%2/%3.%4").arg(m_imageDir, QStringLiteral("qml"), QLatin1String(name), QStringLiteral("png"));
    };
    // Each state of the close button has its own image, for example
    // "imageDir:/qml/ID_SETTING_CLOSE.png" normally, with the "_HOVER" and "_PRESS" files on hover
    // and press.
    const QString closeStyle =
        QStringLiteral("QToolButton{border-image: url(%1);}QToolButton:hover{border-image: url(%2);}"
                       "QToolButton:pressed{border-image: url(%3);}")
            .arg(closeImage("ID_SETTING_CLOSE"), closeImage("ID_SETTING_CLOSE_HOVER"), closeImage("ID_SETTING_CLOSE_PRESS"));

    setFixedSize(px(452), px(346));
    m_center = new QWidget(this);
    m_center->setObjectName(QStringLiteral("aboutCenter"));
    m_titleLabel = new QLabel(m_center);
    m_nameLabel = new QLabel(m_center);
    m_versionLabel = new QLabel(m_center);
    m_copyrightLabel = new QLabel(m_center);
    m_periodLabel = new QLabel(m_center);
    m_logoLabel = new QLabel(m_center);
    // What the version file says is shown as it is written, never as markup.
    for (QLabel *label : {m_titleLabel, m_nameLabel, m_versionLabel, m_copyrightLabel, m_periodLabel, m_logoLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
    }
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_nameLabel->setObjectName(QStringLiteral("productNameLabel"));
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_copyrightLabel->setObjectName(QStringLiteral("copyrightLabel"));
    m_periodLabel->setObjectName(QStringLiteral("periodLabel"));
    m_logoLabel->setObjectName(QStringLiteral("logoLabel"));

    m_titleLabel->setFixedSize(px(66), px(20));
    // This replaces the centred alignment set in the loop: the title sits at the left, vertically
    // centred in its row.
    m_titleLabel->setAlignment(Qt::AlignVCenter);
    // The font size is 14 * s written as a double, so a scale of 1.25 writes "17.5px".
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{font-family: '%2'; font-size: %1px; color: #333333;}").arg(14 * s).arg(family));

    m_closeButton = new QToolButton(m_center);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFixedSize(px(38), px(32));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setStyleSheet(closeStyle);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    connect(m_closeButton, &QToolButton::clicked, this, &MainMenuHelps::slotClose);

    auto *rule = new QFrame(m_center);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("QFrame{border:1px solid #e4e4e4}"));

    auto *header = new QVBoxLayout();
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    auto *headerRow = new QHBoxLayout();
    headerRow->setContentsMargins(px(12), 0, 0, 0);
    headerRow->setSpacing(0);
    headerRow->addWidget(m_titleLabel);
    headerRow->addStretch();
    headerRow->addWidget(m_closeButton);
    header->addLayout(headerRow);
    header->addWidget(rule);

    const QPixmap logo(selectpixmap(QStringLiteral("help_Logo")));
    // A missing logo file leaves the label empty but still at its fixed height, so the rows below
    // do not move.
    if (!logo.isNull())
        m_logoLabel->setPixmap(logo.scaled(px(90), px(68), Qt::KeepAspectRatio, Qt::FastTransformation));
    m_logoLabel->setFixedHeight(px(68));
    m_periodLabel->setFixedHeight(px(30));

    // The change log of a found update takes the logo's place.
    m_changeLog = new QTextEdit(m_center);
    m_changeLog->setObjectName(QStringLiteral("changeLog"));
    m_changeLog->setReadOnly(true);
    m_changeLog->setFixedSize(px(400), px(68));
    m_changeLog->setFrameShape(QFrame::NoFrame);
    m_changeLog->setFocusPolicy(Qt::NoFocus);
    // The change log stays hidden until InsertUpdateText shows it and hides the logo.
    m_changeLog->hide();

    m_progressLabel = new QLabel(m_center);
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    // The progress label and the update button sit in rows of their own; showIdle and showUpdating
    // keep exactly one of them visible.
    m_progressLabel->hide();
    m_progressLabel->setFixedSize(px(96), px(32));
    m_progressLabel->setAlignment(Qt::AlignCenter);

    m_updateButton = new QToolButton(m_center);
    m_updateButton->setObjectName(QStringLiteral("updateButton"));
    m_updateButton->setCursor(Qt::PointingHandCursor);
    m_updateButton->setFocusPolicy(Qt::NoFocus);
    m_updateButton->setFixedSize(px(96), px(32));
    m_updateButton->setStyleSheet(
        QStringLiteral("QToolButton{background-color:#FFFFFF;border: 1px solid #1890FF;border-radius: %1px;"
                       "font-family: '%3';font-size: %2px;color:#1890FF;}"
                       "QToolButton:hover{background-color:#2F9BFF;color:#FFFFFF;}"
                       "QToolButton:pressed{background-color:#2089E9;color:#FFFFFF;}")
            .arg(px(4))
            .arg(px(14))
            .arg(family));
    connect(m_updateButton, &QToolButton::clicked, this, &MainMenuHelps::updateBtnClicked);

    auto *body = new QVBoxLayout(m_center);
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    body->addLayout(header);
    body->addSpacing(px(24));
    body->addWidget(m_logoLabel);
    body->addWidget(m_changeLog, 0, Qt::AlignHCenter);
    body->addSpacing(px(12));
    body->addWidget(m_nameLabel);
    body->addSpacing(px(8));
    body->addWidget(m_versionLabel);
    body->addSpacing(px(30));
    auto *progressRow = new QHBoxLayout();
    progressRow->setContentsMargins(0, 0, 0, 0);
    // Both rows start 177 design pixels in; with a 96-pixel button in the 452-pixel box, (452 -
    // 96) / 2 = 178, which leaves the button about centred.
    progressRow->addSpacing(px(177));
    progressRow->addWidget(m_progressLabel, 0, Qt::AlignVCenter);
    progressRow->addStretch();
    auto *buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(px(177));
    buttonRow->addWidget(m_updateButton, 0, Qt::AlignVCenter);
    buttonRow->addStretch();
    body->addLayout(progressRow);
    body->addLayout(buttonRow);
    body->addSpacing(px(20));
    auto *notes = new QVBoxLayout();
    notes->setSpacing(0);
    notes->setContentsMargins(0, 0, 0, 0);
    notes->addWidget(m_copyrightLabel, 0, Qt::AlignHCenter);
    notes->addWidget(m_periodLabel, 0, Qt::AlignHCenter);
    body->addLayout(notes);
    body->addSpacing(px(6));

    // The box-wide label style comes first, and the per-label sheets set afterwards override its
    // colour and size for each label.
    setStyleSheet(QStringLiteral("QLabel{color: #333333;font-size: %1px;}").arg(14 * s));
    m_nameLabel->setStyleSheet(QStringLiteral("QLabel{color: #333333;font-size: %1px}").arg(20 * s));
    m_versionLabel->setStyleSheet(QStringLiteral("QLabel{color: #666666;font-size: %1px}").arg(14 * s));
    const QString noteStyle = QStringLiteral("QLabel{color: #8c8c8c;font-size: %1px}").arg(12 * s);
    m_copyrightLabel->setStyleSheet(noteStyle);
    m_periodLabel->setStyleSheet(noteStyle);
    m_progressLabel->setStyleSheet(QStringLiteral("QLabel{color: #1890FF;font-size: %1px}").arg(14 * s));

    setCenterWidget(m_center);
    // retranslateUi returns at once until m_titleLabel exists, so the texts and the version file
    // are first read here.
    retranslateUi();
}

void MainMenuHelps::retranslateUi()
{
    // Before init there are no labels, so a language change at that point does nothing.
    if (!m_titleLabel)
        return;
    setWindowTitle(tr("ID_SOFTWARE_ABOUT"));
    m_titleLabel->setText(tr("ID_SOFTWARE_ABOUT"));
    m_updateButton->setText(tr("ID_SOFTWARE_UPDATENOW"));
    m_progressLabel->setText(tr("ID_SOFTWARE_UPDATING"));
    ReadSettings();
}

void MainMenuHelps::ReadSettings()
{
    // Without a config manager the labels keep their current text, so the manager must be set
    // before init for the file to be read.
    if (!m_configManager)
        return;
    const QString language = m_configManager->getValue(QStringLiteral("frameLanguage")).toString();
    QSettings file(versionFile(language), QSettings::IniFormat);
    // The file is read as UTF-8 so that names in non-Latin scripts come through intact.
    file.setIniCodec("UTF-8");
    file.beginGroup(QLatin1String(versionGroup));
    m_nameLabel->setText(file.value(QStringLiteral("projectName"), QStringLiteral("Vellora")).toString());
    m_versionLabel->setText(file.value(QStringLiteral("version"), QStringLiteral("5.0.1.Beta.20160420-2")).toString());
    m_copyrightLabel->setText(file.value(QStringLiteral("copyright")).toString());
    m_periodLabel->setText(file.value(QStringLiteral("period")).toString());
    file.endGroup();
}

void MainMenuHelps::showIdle()
{
    m_updateButton->show();
    m_progressLabel->hide();
}

void MainMenuHelps::showUpdating()
{
    m_updateButton->hide();
    m_progressLabel->show();
}

void MainMenuHelps::slotUpdateEnabled(QString bUpdate, QString Version, QString Log)
{
    Q_UNUSED(bUpdate)
    Q_UNUSED(Version)
    Q_UNUSED(Log)
}

void MainMenuHelps::updateBtnClicked(bool flag)
{
    Q_UNUSED(flag)
    showUpdating();
    if (m_actionsManager) {
        if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_SOFTWARE_UPDATE_NEW")))
            action->execute(QJsonObject{{QStringLiteral("autoupdate"), true}});
    }
    // The service's answer may arrive during the wait and close the box; a
    // box that deletes itself on close is gone when the wait ends.
    const QPointer<MainMenuHelps> alive(this);
    // A nested loop runs for 500 ms, processing events so the progress label is drawn before the
    // box is accepted.
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    if (!alive)
        return;
    // accept closes the box with an accepted result.
    accept();
}

void MainMenuHelps::slotCheckUpDate(QJsonObject result)
{
    // One result per wiring.
    disconnectService();

    // Without a config manager the language passed to the updater is empty.
    const QString language = m_configManager ? m_configManager->getValue(QStringLiteral("frameLanguage")).toString()
                                             : QString();
    // The "style" object gives the updater fixed skin colours and the current language; a "style"
    // already present in the result is replaced.
    result.insert(QStringLiteral("style"),
                  QJsonObject{{QStringLiteral("softName"), QStringLiteral("Quillspan")},
                              {QStringLiteral("softSkinColorDefault"), QStringLiteral("#00B266")},
                              {QStringLiteral("softSkinColorHover"), QStringLiteral("#009F5B")},
                              {QStringLiteral("softSkinColorPressed"), QStringLiteral("#009F5B")},
                              {QStringLiteral("softSkinColorDisable"), QStringLiteral("#99E0C1")},
                              {QStringLiteral("language"), language}});
    m_lastResult = result;

    // There are three outcomes: with no service the buttons only reset; with no updater running,
    // the result goes to it and the box closes; otherwise a toast is shown.
    if (!m_softwareUpdate) {
        // Nobody to hand the result to.
        showIdle();
        return;
    }
    if (!LmProcessProbe::isRunning(updaterProgram())) {
        m_softwareUpdate->launchUpdater(m_lastResult);
        showIdle();
        close();
        return;
    }

    showIdle();
    // One toast at a time: a newer one replaces one still showing.
    if (m_messageBox)
        m_messageBox->close();
    // The toast has no parent and deletes itself when closed; because m_messageBox is a QPointer,
    // it turns null then, and the next result closes only a toast that still exists.
    auto *toast = new LmMessageBox(m_scaleFactor, tr("ID_SOFTWARE_EXISTING"));
    toast->setAttribute(Qt::WA_DeleteOnClose);
    m_messageBox = toast;
    toast->show();
}

void MainMenuHelps::slotClose(bool flag)
{
    Q_UNUSED(flag)
    showIdle();
    close();
}

void MainMenuHelps::slotError(ErrorInfo errInfo)
{
    // Only error code 2 is acted on; any other code leaves the box as it is, including a progress
    // label still showing.
    if (errInfo.code != 2)
        return;
    showIdle();
    if (!m_actionsManager)
        return;
    // The error is reported through the host's "ID_SHOW_POETRY_ERROR" action, with the translated
    // message as its "error" parameter.
    if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_SHOW_POETRY_ERROR"))) {
        action->setParameters(QJsonObject{{QStringLiteral("error"), tr("ID_NETWORK_CONNECT_ERROR_MESS")}});
        action->execute();
    }
}

void MainMenuHelps::InsertUpdateText(QMap<QString, QVariant> params)
{
    // Only the exact text "false" stops here; a missing "bUpdate" converts to an empty string and
    // goes on.
    if (params.value(QStringLiteral("bUpdate")).toString() == QLatin1String("false"))
        return;
    // Before init none of the widgets exist.
    if (!m_versionLabel)
        return;
    m_versionLabel->show();
    m_updateButton->show();
    // Only the first three dot-separated fields are kept: "6.2.3.1045" becomes "6.2.3", shown as
    // the found-version words followed by "V6.2.3".
    const QString version = params.value(QStringLiteral("Version")).toString().section(QLatin1Char('.'), 0, 2);
    m_versionLabel->setText(tr("ID_SOFTWARE_FINDNEWVERSION") + QStringLiteral("V") + version);
    m_versionLabel->setStyleSheet(QStringLiteral("QLabel{color: #1890FF;font-size: %1px}").arg(14 * m_scaleFactor));

    // The log is the feed's plain text: markup in it is shown, not obeyed.
    const QString log = params.value(QStringLiteral("Log")).toString().toHtmlEscaped().replace(QStringLiteral("\r\n"),
                                                                                           QStringLiteral("<br/>"));
    const QString paragraph =
        QStringLiteral("<p style=\" margin-top:5px; margin-bottom:5px; margin-left:0px; margin-right:0px; "
                       "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:12pt; font-weight:400; "
                       "color:#666666;\">%1</span></p>")
            .arg(log);
    // The first log starts a fresh document in the application's font family; later calls append
    // to the existing HTML, so several logs stack in one view.
    QString html = m_changeLog->toPlainText().isEmpty()
                       ? QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
                                        "p, li { white-space: pre-wrap; }</style></head><body style=\" font-family:'%1'; "
                                        "font-size:9pt; font-weight:400; font-style:normal;\"></body></html>")
                             .arg(fontFamily())
                       : m_changeLog->toHtml();
    // The paragraph goes just before the last "</body>", or at the end when no such tag exists.
    const int end = html.lastIndexOf(QStringLiteral("</body>"));
    html.insert(end < 0 ? html.size() : end, paragraph);
    m_changeLog->setHtml(html);
    m_logoLabel->hide();
    m_changeLog->show();
}

void MainMenuHelps::changeEvent(QEvent *event)
{
    // Texts are rebuilt before the base class handles the change.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    LmBaseDialog::changeEvent(event);
}

bool MainMenuHelps::event(QEvent *event)
{
    // Losing activation has no effect on the box.
    if (event->type() == QEvent::WindowDeactivate)
        return true;
    return QWidget::event(event);
}
