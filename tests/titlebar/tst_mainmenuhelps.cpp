/*
 * Qt Test cases for MainMenuHelps, the about dialog. The AboutBox helper stores a language in a
 * fake settings store, gives it a recording command registry and a recording update service
 * reached through a fake controller manager, and then calls init. Tests check sizes at several
 * scales, labels read from version files under the "iniDir" search path, how InsertUpdateText
 * shows a found version and its change log, and what the update button does. They also check how a
 * check result is handed to the service or answered with a toast, error reporting, retranslation
 * and the worker thread. For the running-updater cases, a copy of the system sleep program named
 * like the updater is started so LmProcessProbe finds it.
 */
#include "fakeconfigmanager.h"
#include "fakecontrollermanager.h"
#include "lmcheckupdatethread.h"
#include "lmmessagebox.h"
#include "lmprocessprobe.h"
#include "lmtranslations.h"
#include "mainmenuhelps.h"
#include "qmlwarningguard.h"
#include "recordingactionsmanager.h"
#include "recordingsoftwareupdate.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QToolButton>
#include <QtTest>

namespace {

// The about box as a host sets it up: settings, commands, update service.
struct AboutBox
{
    // The language is stored and every fake is wired before init; versionFile shows the labels
    // then match that language. The box is heap-allocated and tracked by a QPointer, so tests can
    // see it being deleted.
    explicit AboutBox(const QString &language = QStringLiteral("en_US"), double scale = 1.0)
        : box(new MainMenuHelps(scale))
    {
        config.values.insert(QStringLiteral("frameLanguage"), language);
        // The update service is not given to the box directly; the box reaches it through the
        // controller manager's provider.
        controllers.provider.update = &service;
        box->setActionManager(&commands);
        box->setILmConfigManager(&config);
        box->setControllerManager(&controllers);
        box->init({});
    }
    // The destructor body runs before the members are destroyed, so the box goes before the fakes
    // it points to. If a test already deleted the box, data() is null and delete does nothing.
    ~AboutBox() { delete box.data(); }

    // findChild by object name returns null if no such child exists, so a renamed widget makes the
    // test crash rather than fail cleanly.
    QLabel *label(const char *name) const { return box->findChild<QLabel *>(QLatin1String(name)); }
    QToolButton *button(const char *name) const { return box->findChild<QToolButton *>(QLatin1String(name)); }
    QTextEdit *changeLog() const { return box->findChild<QTextEdit *>(QStringLiteral("changeLog")); }
    // The state after the update button is pressed: the progress text is showing and the button is
    // hidden.
    bool updating() const { return !label("progressLabel")->isHidden() && button("updateButton")->isHidden(); }

    FakeConfigManager config;
    // The registry knows only these two command IDs: the update command and the error display.
    RecordingActionsManager commands{{QStringLiteral("ID_SOFTWARE_UPDATE_NEW"), QStringLiteral("ID_SHOW_POETRY_ERROR")}};
    RecordingSoftwareUpdate service;
    FakeControllerManager controllers;
    QPointer<MainMenuHelps> box;
};

// Collects every visible top-level LmMessageBox, so a toast is found without holding a pointer to
// it.
QList<LmMessageBox *> visibleToasts()
{
    QList<LmMessageBox *> toasts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *toast = qobject_cast<LmMessageBox *>(w);
        if (toast && toast->isVisible())
            toasts.append(toast);
    }
    return toasts;
}

// The smallest check result the box acts on: an update is available, at this version.
QJsonObject feedResult()
{
    return {{QStringLiteral("bUpdate"), true}, {QStringLiteral("Version"), QStringLiteral("5.2.0.7")}};
}

} // namespace

// The about box: what the version file says, a found update with its change
// log, and the hand-over of a check result to the updater program.
class tst_MainMenuHelps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void scaledSize_data();
    void scaledSize();
    void versionFile_data();
    void versionFile();
    void insertUpdateText_data();
    void insertUpdateText();
    void changeLogGrowsByParagraph();
    void updateNowRunsTheCommandAndCloses();
    void checkResult_data();
    void checkResult();
    void secondToastReplacesTheFirst();
    void error_data();
    void error();
    void resultDuringTheWaitDeletesTheBox();
    void withoutServiceOrSettings();
    void closeButton();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void workerOnItsOwnThread();

private:
    // Runs a program named like the updater until stopped.
    bool startFakeUpdater();
    void stopFakeUpdater();

    // m_ini holds the version files, m_bin holds the copied updater program, and m_updater is the
    // running copy.
    QTemporaryDir m_ini;
    QTemporaryDir m_bin;
    QProcess m_updater;
};

void tst_MainMenuHelps::initTestCase()
{
    QmlWarningGuard::install();
    QVERIFY(m_ini.isValid());
    QVERIFY(m_bin.isValid());
    // MainMenuHelps::versionFile returns "iniDir:/..." names, which Qt resolves through this
    // search path to the temporary directory.
    QDir::setSearchPaths(QStringLiteral("iniDir"), {m_ini.path()});
    // If a real updater were running, rows that expect a launch would take the running-updater
    // path instead.
    QVERIFY2(!LmProcessProbe::isRunning(MainMenuHelps::updaterProgram()), "an updater is already running here");
}

void tst_MainMenuHelps::cleanup()
{
    // Each test starts with no fake updater and no version files. The "missing file" row depends
    // on the files being gone.
    stopFakeUpdater();
    QFile::remove(m_ini.filePath(QStringLiteral("version.ini")));
    QFile::remove(m_ini.filePath(QStringLiteral("version_en.ini")));
}

bool tst_MainMenuHelps::startFakeUpdater()
{
    // The updater's name is copied onto the system sleep program, so a harmless process shows up
    // under that name.
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    const QString program = m_bin.filePath(MainMenuHelps::updaterProgram());
    // QFile::copy does not overwrite an existing file, so the copy is made only the first time. A
    // missing sleep program or a failed copy makes the start fail.
    if (sleep.isEmpty() || (!QFile::exists(program) && !QFile::copy(sleep, program)))
        return false;
    // Sleeping for 60 seconds keeps the process alive longer than a test. stopFakeUpdater kills it
    // sooner.
    m_updater.start(program, {QStringLiteral("60")});
    if (!m_updater.waitForStarted(5000))
        return false;
    // A started process may not be visible to LmProcessProbe at once, so the probe is polled every
    // 20 ms for up to 5 seconds.
    QDeadlineTimer deadline(5000);
    while (!LmProcessProbe::isRunning(MainMenuHelps::updaterProgram())) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

void tst_MainMenuHelps::stopFakeUpdater()
{
    if (m_updater.state() == QProcess::NotRunning)
        return;
    // Killed and then waited for, so the next test's probe no longer finds it.
    m_updater.kill();
    m_updater.waitForFinished(5000);
}

void tst_MainMenuHelps::scaledSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("button");
    // Sizes are the base sizes times the scale, truncated. At 0.8: 452 gives 361.6 and becomes
    // 361, 346 gives 276.8 and becomes 276, and 32 gives 25.6 and becomes 25.
    QTest::newRow("1.0") << 1.0 << QSize(452, 346) << QSize(96, 32);
    QTest::newRow("1.5") << 1.5 << QSize(678, 519) << QSize(144, 48);
    QTest::newRow("0.8") << 0.8 << QSize(361, 276) << QSize(76, 25);
}

void tst_MainMenuHelps::scaledSize()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(QSize, button);
    AboutBox about(QStringLiteral("en_US"), scale);
    QCOMPARE(about.box->size(), size);
    QCOMPARE(about.button("updateButton")->size(), button);
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    // Idle: the button shows, the progress words wait.
    QVERIFY(about.button("updateButton")->isVisible());
    QVERIFY(!about.label("progressLabel")->isVisible());
    // Losing activation leaves the box as it is.
    QEvent deactivate(QEvent::WindowDeactivate);
    QVERIFY(QApplication::sendEvent(about.box, &deactivate));
    QVERIFY(about.box->isVisible());
}

void tst_MainMenuHelps::versionFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("filesPresent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("copyright");

    // Only zh_CN reads version.ini. Every other language, the empty one and "mn" included, reads
    // version_en.ini.
    QTest::newRow("Chinese") << "zh_CN" << true << QString::fromUtf8("知书白板") << "6.1.0.20260301" << QString::fromUtf8("版权所有 <Quillspan>");
    QTest::newRow("English") << "en_US" << true << "Quillspan Board" << "6.1.0.20260301-en" << "Copyright <Quillspan>";
    QTest::newRow("no language") << "" << true << "Quillspan Board" << "6.1.0.20260301-en" << "Copyright <Quillspan>";
    QTest::newRow("Mongolian reads English") << "mn" << true << "Quillspan Board" << "6.1.0.20260301-en" << "Copyright <Quillspan>";
    QTest::newRow("missing file") << "zh_CN" << false << "Vellora" << "5.0.1.Beta.20160420-2" << "";
}

void tst_MainMenuHelps::versionFile()
{
    QFETCH(QString, language);
    QFETCH(bool, filesPresent);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, copyright);

    // The files are written before the box is built, since its labels are filled when it is set
    // up.
    if (filesPresent) {
        const struct
        {
            const char *file;
            QByteArray text;
        } files[] = {
            {"version.ini", QString::fromUtf8("[versionInformation]\nprojectName=知书白板\nversion=6.1.0.20260301\n"
                                              "copyright=版权所有 <Quillspan>\nperiod=2020-2026\n")
                                .toUtf8()},
            {"version_en.ini", "[versionInformation]\nprojectName=Quillspan Board\nversion=6.1.0.20260301-en\n"
                               "copyright=Copyright <Quillspan>\nperiod=2020-2026\n"},
        };
        for (const auto &entry : files) {
            QFile file(m_ini.filePath(QLatin1String(entry.file)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry.text);
        }
    }
    AboutBox about(language);
    // versionFile is static, so the file choice is checked without a box, against the same rule as
    // the data rows.
    QCOMPARE(MainMenuHelps::versionFile(language),
             language == QLatin1String("zh_CN") ? QStringLiteral("iniDir:/version.ini") : QStringLiteral("iniDir:/version_en.ini"));
    QCOMPARE(about.label("productNameLabel")->text(), name);
    QCOMPARE(about.label("versionLabel")->text(), version);
    QCOMPARE(about.label("copyrightLabel")->text(), copyright);
    // The period line is shown as read from the file, and is empty when there is no file.
    QCOMPARE(about.label("periodLabel")->text(), filesPresent ? QStringLiteral("2020-2026") : QString());
    // The file's words are text, not markup.
    QCOMPARE(about.label("copyrightLabel")->textFormat(), Qt::PlainText);
    // The title comes from translation, not from the version file.
    QCOMPARE(about.label("titleLabel")->text(), MainMenuHelps::tr("ID_SOFTWARE_ABOUT"));
}

void tst_MainMenuHelps::insertUpdateText_data()
{
    QTest::addColumn<QString>("bUpdate");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("log");
    // bUpdate arrives as a string. Both "true" and "1" count as an update, and "false" leaves the
    // box unchanged.
    QTest::addColumn<QString>("shownVersion");   // after the found-version words; empty: unchanged
    QTest::addColumn<QStringList>("logLines");    // empty: no change log shown

    QTest::newRow("no update") << "false" << "9.9.9.9" << "ignored" << "" << QStringList();
    // The shown version keeps the first three dot-separated parts with a "V" in front, so
    // "5.2.3.1234" gives "V5.2.3" and the Beta form gives "V5.0.1".
    QTest::newRow("four parts show three") << "true" << "5.2.3.1234" << "Faster start" << "V5.2.3" << QStringList{"Faster start"};
    QTest::newRow("three parts") << "1" << "5.2.3" << "One" << "V5.2.3" << QStringList{"One"};
    QTest::newRow("Beta form") << "true" << "5.0.1.Beta.20160420-2" << "x" << "V5.0.1" << QStringList{"x"};
    // A log with CRLF breaks becomes one line in the view for each part.
    QTest::newRow("line breaks") << "true" << "6.0.0.1" << "First\r\nSecond\r\nThird" << "V6.0.0"
                                 << QStringList{"First", "Second", "Third"};
    QTest::newRow("markup shown as text") << "true" << "6.0.0.1" << "<b>bold</b> & <img src=x>\r\n<script>a()</script>"
                                          << "V6.0.0" << QStringList{"<b>bold</b> & <img src=x>", "<script>a()</script>"};
}

void tst_MainMenuHelps::insertUpdateText()
{
    QFETCH(QString, bUpdate);
    QFETCH(QString, version);
    QFETCH(QString, log);
    QFETCH(QString, shownVersion);
    QFETCH(QStringList, logLines);

    AboutBox about;
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    // Recorded so the no-update row can show the label was left exactly as it was.
    const QString before = about.label("versionLabel")->text();
    about.box->InsertUpdateText({{QStringLiteral("bUpdate"), bUpdate},
                                 {QStringLiteral("Version"), version},
                                 {QStringLiteral("Log"), log}});
    // With no update, the change log stays hidden and the logo stays.
    if (shownVersion.isEmpty()) {
        QCOMPARE(about.label("versionLabel")->text(), before);
        QVERIFY(!about.changeLog()->isVisible());
        QVERIFY(about.label("logoLabel")->isVisible());
        return;
    }
    QCOMPARE(about.label("versionLabel")->text(), MainMenuHelps::tr("ID_SOFTWARE_FINDNEWVERSION") + shownVersion);
    // A found version is also shown in a highlight colour set through the label's style sheet.
    QVERIFY(about.label("versionLabel")->styleSheet().contains(QLatin1String("#1890FF")));
    QVERIFY(about.changeLog()->isVisible());
    // The change log takes the logo's place.
    QVERIFY(!about.label("logoLabel")->isVisible());
    QVERIFY(about.button("updateButton")->isVisible());
    // Line breaks of the log are lines of the view (Qt writes them as U+2028).
    const QString shown = about.changeLog()->toPlainText().replace(QChar(0x2028), QLatin1Char('\n'));
    QCOMPARE(shown.split(QLatin1Char('\n')), logLines);
    // Nothing of the log became markup of the view.
    QVERIFY(!about.changeLog()->toHtml().contains(QLatin1String("<b>")));
    QVERIFY(!about.changeLog()->toHtml().contains(QLatin1String("<img")));
}

void tst_MainMenuHelps::changeLogGrowsByParagraph()
{
    AboutBox about;
    const QVariantMap first{{QStringLiteral("bUpdate"), "true"}, {QStringLiteral("Version"), "6.0.0.1"}, {QStringLiteral("Log"), "Pen colours"}};
    const QVariantMap second{{QStringLiteral("bUpdate"), "true"}, {QStringLiteral("Version"), "6.0.1.2"}, {QStringLiteral("Log"), "Eraser"}};
    about.box->InsertUpdateText(first);
    about.box->InsertUpdateText(second);
    QCOMPARE(about.changeLog()->toPlainText(), QStringLiteral("Pen colours\nEraser"));
    QCOMPARE(about.label("versionLabel")->text(), MainMenuHelps::tr("ID_SOFTWARE_FINDNEWVERSION") + QStringLiteral("V6.0.1"));
}

void tst_MainMenuHelps::updateNowRunsTheCommandAndCloses()
{
    AboutBox about;
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    QSignalSpy finished(about.box.data(), &QDialog::finished);
    // The click is expected to run the update command, wait, accept the dialog and leave it in the
    // updating state, all before mouseClick returns.
    QTest::mouseClick(about.button("updateButton"), Qt::LeftButton);
    RecordingAction *update = about.commands.action(QStringLiteral("ID_SOFTWARE_UPDATE_NEW"));
    QCOMPARE(update->executeCount(), 1);
    // The command receives "autoupdate" set to true as its only parameter.
    QCOMPARE(update->lastExecuted(), QJsonObject({{QStringLiteral("autoupdate"), true}}));
    // The box waited, then accepted.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QVERIFY(!about.box->isVisible());
    QVERIFY(about.updating());
}

void tst_MainMenuHelps::checkResult_data()
{
    QTest::addColumn<bool>("updaterRunning");
    QTest::addColumn<bool>("wireTwice");
    QTest::addColumn<int>("results");
    QTest::addColumn<int>("launches");

    // results is how many check results are emitted, and launches is how many the service must
    // record.
    QTest::newRow("updater idle: launched") << false << false << 1 << 1;
    // After one handled result, a second emission without new wiring is ignored.
    QTest::newRow("second result without new wiring") << false << false << 2 << 1;
    // Calling setControllerManager a second time with the same manager must not make one result be
    // handled twice.
    QTest::newRow("wired twice, one result handled once") << false << true << 1 << 1;
    QTest::newRow("updater running: toast") << true << false << 1 << 0;
}

void tst_MainMenuHelps::checkResult()
{
    QFETCH(bool, updaterRunning);
    QFETCH(bool, wireTwice);
    QFETCH(int, results);
    QFETCH(int, launches);

    // The fake updater must already be running when the result arrives, since that is when the box
    // probes for it.
    if (updaterRunning)
        QVERIFY(startFakeUpdater());
    // Chinese, so the language field of the launch style below reads zh_CN.
    AboutBox about(QStringLiteral("zh_CN"));
    if (wireTwice)
        about.box->setControllerManager(&about.controllers);
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    QSignalSpy finished(about.box.data(), &QDialog::finished);

    for (int i = 0; i < results; ++i)
        emit about.service.sigAllVersionCheckResult(feedResult());

    QCOMPARE(about.service.launches.size(), launches);
    // Whichever way a result is handled, the box does not stay in the updating state.
    QVERIFY(!about.updating());
    const QList<LmMessageBox *> toasts = visibleToasts();
    if (updaterRunning) {
        // The box stays open and says why nothing happens.
        QVERIFY(about.box->isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(toasts.size(), 1);
        // The toast's "myMid" label carries the translated already-running message.
        QCOMPARE(toasts.first()->findChild<QLabel *>(QStringLiteral("myMid"))->text(), MainMenuHelps::tr("ID_SOFTWARE_EXISTING"));
        QVERIFY(toasts.first()->testAttribute(Qt::WA_DeleteOnClose));
        // The toast outlives a box that closes meanwhile, then goes by itself.
        QPointer<LmMessageBox> toast(toasts.first());
        delete about.box.data();
        QVERIFY(toast && toast->isVisible());
        // The toast is allowed its own lifetime plus two seconds to close and delete itself.
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), LmMessageBox::lifetime + 2000);
        return;
    }
    // With no updater running, the box hands the result on and closes without any toast.
    QCOMPARE(toasts.size(), 0);
    QVERIFY(!about.box->isVisible());
    const QJsonObject launched = about.service.launches.first();
    QCOMPARE(launched.value(QStringLiteral("Version")).toString(), QStringLiteral("5.2.0.7"));
    // Besides the result's own fields, the launch carries a fixed style object with the product
    // name, the skin colours and the box's language.
    const QJsonObject style{{QStringLiteral("softName"), QStringLiteral("Quillspan")},
                            {QStringLiteral("softSkinColorDefault"), QStringLiteral("#00B266")},
                            {QStringLiteral("softSkinColorHover"), QStringLiteral("#009F5B")},
                            {QStringLiteral("softSkinColorPressed"), QStringLiteral("#009F5B")},
                            {QStringLiteral("softSkinColorDisable"), QStringLiteral("#99E0C1")},
                            {QStringLiteral("language"), QStringLiteral("zh_CN")}};
    QCOMPARE(launched.value(QStringLiteral("style")).toObject(), style);
}

void tst_MainMenuHelps::secondToastReplacesTheFirst()
{
    // Both results in this test arrive while the updater is running, so each one should produce a
    // toast.
    QVERIFY(startFakeUpdater());
    AboutBox about;
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    emit about.service.sigAllVersionCheckResult(feedResult());
    QCOMPARE(visibleToasts().size(), 1);
    const QPointer<LmMessageBox> first = visibleToasts().first();
    // The teacher presses update again while the first toast still shows.
    QTest::mouseClick(about.button("updateButton"), Qt::LeftButton);
    // A result has already been handled, so the box is wired again, and it is shown again because
    // the click hid it.
    about.box->setControllerManager(&about.controllers);
    about.box->show();
    QVERIFY(about.updating());
    emit about.service.sigAllVersionCheckResult(feedResult());
    // The updater is still running, so nothing is launched.
    QVERIFY(about.service.launches.isEmpty());
    // The first toast is deleted later, not at once, so the test waits for its pointer to clear
    // before counting exactly one toast.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(visibleToasts().size(), 1);
}

void tst_MainMenuHelps::error_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("reported");
    // Only code 2, which the row names a network failure, is reported. Other codes leave the box
    // in the updating state.
    QTest::newRow("network failure") << 2 << true;
    QTest::newRow("other failure") << 1 << false;
}

void tst_MainMenuHelps::error()
{
    QFETCH(int, code);
    QFETCH(bool, reported);

    AboutBox about;
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    QTest::mouseClick(about.button("updateButton"), Qt::LeftButton);
    QVERIFY(about.updating());
    // Shown again because the update click hid it.
    about.box->show();
    emit about.service.signalError(ErrorInfo{code, QStringLiteral("no route")});
    RecordingAction *errorDisplay = about.commands.action(QStringLiteral("ID_SHOW_POETRY_ERROR"));
    QCOMPARE(about.updating(), !reported);
    if (!reported) {
        QVERIFY(errorDisplay->calls.isEmpty());
        return;
    }
    // The error display is first given the translated network message through setParameters and
    // then run. That order is checked call by call.
    QCOMPARE(errorDisplay->calls.size(), 2);
    QCOMPARE(errorDisplay->calls.at(0).kind, QStringLiteral("setParameters"));
    QCOMPARE(errorDisplay->calls.at(0).params,
             QJsonObject({{QStringLiteral("error"), MainMenuHelps::tr("ID_NETWORK_CONNECT_ERROR_MESS")}}));
    QCOMPARE(errorDisplay->calls.at(1).kind, QStringLiteral("execute()"));
}

void tst_MainMenuHelps::resultDuringTheWaitDeletesTheBox()
{
    AboutBox about;
    // WA_DeleteOnClose makes the box delete itself once it closes after handling the result.
    about.box->setAttribute(Qt::WA_DeleteOnClose);
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    // The answer comes while the box still waits after the click.
    QTimer::singleShot(100, &about.service, [&about] { emit about.service.sigAllVersionCheckResult(feedResult()); });
    QTest::mouseClick(about.button("updateButton"), Qt::LeftButton);
    // Before mouseClick returns, the box is already deleted and the result has been launched once.
    QVERIFY(about.box.isNull());
    QCOMPARE(about.service.launches.size(), 1);
}

void tst_MainMenuHelps::withoutServiceOrSettings()
{
    // A provider without an update service, and no settings store.
    FakeControllerManager controllers;
    // Built without IDs, this registry only records which IDs are asked for.
    RecordingActionsManager commands;
    MainMenuHelps box(1.0);
    box.setActionManager(&commands);
    box.setControllerManager(&controllers);
    box.init({});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Without a settings store, no version file is read, so the name and version labels stay
    // empty.
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("productNameLabel"))->text().isEmpty());
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("versionLabel"))->text().isEmpty());
    QTest::mouseClick(box.findChild<QToolButton *>(QStringLiteral("updateButton")), Qt::LeftButton);
    // The click asks for the update command exactly once.
    QCOMPARE(commands.lookups, QStringList{QStringLiteral("ID_SOFTWARE_UPDATE_NEW")});
    box.show();
    // Called directly, with no update service behind the provider. Neither the result nor the
    // error changes the button.
    box.slotCheckUpDate(feedResult());
    box.slotError(ErrorInfo{2, {}});
    QVERIFY(box.findChild<QToolButton *>(QStringLiteral("updateButton"))->isVisible());
    // And no controller manager at all.
    box.setControllerManager(nullptr);
    // With no controller manager at all, a result must leave the box open.
    box.slotCheckUpDate(feedResult());
    QVERIFY(box.isVisible());
}

void tst_MainMenuHelps::closeButton()
{
    AboutBox about;
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    QTest::mouseClick(about.button("closeButton"), Qt::LeftButton);
    QVERIFY(!about.box->isVisible());
    // Closing does not start an update.
    QVERIFY(!about.updating());
}

void tst_MainMenuHelps::followsTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("关于") << QString::fromUtf8("立即更新");
    QTest::newRow("Mongolian") << "mn" << QString::fromUtf8("Тухай") << QString::fromUtf8("Шинэчлэх");
    QTest::newRow("English") << "en" << "About" << "Update now";
}

void tst_MainMenuHelps::followsTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, button);
    AboutBox about;
    about.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.box));
    // Installed while the box is showing, so the box must relabel itself.
    QVERIFY(LmTranslations::install(QLocale(locale)));
    // The change reaches the widgets as a posted event.
    QTRY_COMPARE(about.label("titleLabel")->text(), title);
    QCOMPARE(about.button("updateButton")->text(), button);
    // English is put back, and the test waits for the relabel so the next test starts from English
    // words.
    QVERIFY(LmTranslations::install(QLocale(QStringLiteral("en"))));
    QTRY_COMPARE(about.button("updateButton")->text(), QStringLiteral("Update now"));
}

void tst_MainMenuHelps::workerOnItsOwnThread()
{
    AboutBox about;
    QThread thread;
    // The worker is created without a parent, so moveToThread is allowed, and it is deleted on its
    // own thread once the thread finishes.
    auto *worker = new lmCheckupdateThread;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // The connection is queued, so threadStart runs on the worker's thread rather than on the
    // thread that emits.
    connect(about.box.data(), &MainMenuHelps::startThread, worker, &lmCheckupdateThread::threadStart, Qt::QueuedConnection);
    thread.start();
    QSignalSpy asked(&about.service, &RecordingSoftwareUpdate::checkRequested);

    emit about.box->startThread(&about.service);
    QVERIFY(asked.wait(5000));
    // The service records the thread its check ran on, which must be the worker thread.
    QCOMPARE(about.service.lastCheckThread(), &thread);
    const QString dir = QCoreApplication::applicationDirPath();
    // The request builds three paths from the application directory: the version file, the
    // interactive-software list and the program to open after install.
    const QJsonObject request{{QStringLiteral("versionInfoFilePath"), dir + QStringLiteral("/version.ini")},
                              {QStringLiteral("interactiveInfoFilePath"), dir + QStringLiteral("/interactiveSoftware.json")},
                              {QStringLiteral("openAfterInstall"), dir + QStringLiteral("/Quillspan.exe")}};
    QCOMPARE(about.service.checks(), QList<QJsonObject>{request});

    // No service: nothing asked, nothing crashes.
    emit about.box->startThread(nullptr);
    thread.quit();
    QVERIFY(thread.wait(5000));
    QCOMPARE(about.service.checks().size(), 1);
}

QTEST_MAIN(tst_MainMenuHelps)
#include "tst_mainmenuhelps.moc"
