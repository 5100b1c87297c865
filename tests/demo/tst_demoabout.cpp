/*
 * The test owns one LoopbackResponder and one temporary folder for its whole run. initTestCase
 * serves the same feed at two paths, one answering at once and one two seconds late; each test
 * then builds a DemoWindowFixture, points the window's update service or settings at one of those
 * URLs and opens the about box with openAbout, clicking through the title bar's menus.
 * updateNowHandsOver puts the program named by QUILLSPAN_RECORD_ARGS_PROGRAM in place of the
 * updater and reads back the record it writes, and cleanup closes any message box left open so the
 * next test starts without one.
 */
#include "demoabout.h"
#include "demoupdateservice.h"
#include "demowindowfixture.h"
#include "loopbackresponder.h"
#include "mainmenuhelps.h"
#include "titlewidget.h"
#include "qmlwarningguard.h"

#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextEdit>
#include <QToolButton>

// Help → About in the demo: the about box shows the installed version and
// what the feed offers, hands a check to the updater, and says so when the
// feed cannot be had.
class tst_DemoAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void helpAbout_data();
    void helpAbout();
    void updateNowHandsOver_data();
    void updateNowHandsOver();
    void offlineShowsTheError();

private:
    // Opens Help → About with the pointer, as a teacher does.
    MainMenuHelps *openAbout(DemoWindowFixture &demo);

    // Listens from initTestCase until the test object goes, so every test shares its port and
    // request counts.
    LoopbackResponder m_responder;
    QTemporaryDir m_out;
};

void tst_DemoAbout::initTestCase()
{
    QmlWarningGuard::install();
    QVERIFY(m_out.isValid());
    QDir::setSearchPaths(QStringLiteral("iniDir"), {QStringLiteral(QUILLSPAN_DEMO_INI)});
    QVERIFY(m_responder.listen());
    // A path the test did not set up is not there.
    m_responder.answer(404, "not here");
    // The feed is a JSON object with the version, the change log and the package's URL and hash.
    LoopbackResponder::Answer feed;
    feed.body = QJsonDocument(QJsonObject{{QStringLiteral("version"), QStringLiteral("6.1.0.20261201")},
                                          {QStringLiteral("log"), QStringLiteral("Keyboard reordering\r\n<i>Checked</i> updates")},
                                          {QStringLiteral("package"), QJsonObject{{QStringLiteral("url"), QStringLiteral("/p.pkg")},
                                                                                  {QStringLiteral("sha256"), QString(64, QLatin1Char('0'))}}}})
                    .toJson();
    // The hash stores its own copy, so changing delayMs below leaves /feed.json answering at once
    // while /slow-feed.json serves the same body late.
    m_responder.answer(QStringLiteral("/feed.json"), feed);
    // Well past the half second the box waits after "Update now".
    feed.delayMs = 2000;
    m_responder.answer(QStringLiteral("/slow-feed.json"), feed);
}

void tst_DemoAbout::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // updateError from offlineShowsTheError is one such box.
        if (qobject_cast<QMessageBox *>(w))
            w->close();
    }
}

MainMenuHelps *tst_DemoAbout::openAbout(DemoWindowFixture &demo)
{
    // Help → About in the title bar, by mouse.
    auto *title = demo.window->findChild<TitleWidget *>();
    // Each step returns null instead of failing, so the caller's QVERIFY(box) reports any break in
    // the path.
    if (!title)
        return nullptr;
    QMenuBar *bar = title->menuBar();
    QAction *help = title->helpMenu()->menuAction();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help).center());
    QMenu *menu = help->menu();
    if (!QTest::qWaitForWindowExposed(menu))
        return nullptr;
    QAction *about = nullptr;
    // Matched by its "ID" property, not its text, so the search works in every language.
    for (QAction *action : menu->actions()) {
        if (action->property("ID").toString() == QLatin1String("ID_SOFTWARE_ABOUT"))
            about = action;
    }
    if (!about)
        return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
    MainMenuHelps *box = demo.window->about()->aboutBox();
    // The box is taken from the window's about object and must be on screen before it is used.
    if (!box || !QTest::qWaitForWindowExposed(box))
        return nullptr;
    return box;
}

void tst_DemoAbout::helpAbout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("productName");
    QTest::newRow("English") << "en" << "Quillspan";
    QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("Quillspan 白板");
}

void tst_DemoAbout::helpAbout()
{
    QFETCH(QString, language);
    QFETCH(QString, productName);

    DemoWindowFixture demo;
    // The setting is stored first and the window then rebuilt, so the new window is made with this
    // feed URL in place.
    demo.config->setValue(QStringLiteral("updateFeedUrl"), m_responder.url(QStringLiteral("/feed.json")).toString());
    demo.window.reset();
    demo.window = std::make_unique<DemoWindow>(&demo.document, demo.config.get(), DemoNavigatorKind::OnDemand);
    // The language is set before the box opens, so the product name is checked in that language.
    demo.window->setLanguage(language);
    QVERIFY(demo.show());
    MainMenuHelps *box = openAbout(demo);
    QVERIFY(box);
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("productNameLabel"))->text(), productName);
    // The feed offers a newer version: its number and change log replace the installed one.
    auto *log = box->findChild<QTextEdit *>(QStringLiteral("changeLog"));
    // The change log shows only once the feed's answer has come, hence the wait of up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(log->isVisible(), 10000);
    // The feed's "6.1.0.20261201" appears as the translated prefix followed by "V6.1.0": only
    // three parts of the number are shown.
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("versionLabel"))->text(),
             MainMenuHelps::tr("ID_SOFTWARE_FINDNEWVERSION") + QStringLiteral("V6.1.0"));
    // The log's \r\n comes back as U+2028 line separators, which are turned into \n for the
    // comparison; the <i> tags remain literal text in the plain text.
    QCOMPARE(log->toPlainText().replace(QChar(0x2028), QLatin1Char('\n')),
             QStringLiteral("Keyboard reordering\n<i>Checked</i> updates"));
    // Set back to English, so later tests start in that language.
    demo.window->setLanguage(QStringLiteral("en"));
}

void tst_DemoAbout::updateNowHandsOver_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<bool>("answerAfterClosing");
    QTest::newRow("answer within the box's half second") << "/feed.json" << false;
    // The box has closed when this answer comes: the update still starts.
    QTest::newRow("answer after the box closed") << "/slow-feed.json" << true;
}

void tst_DemoAbout::updateNowHandsOver()
{
    QFETCH(QString, feed);
    QFETCH(bool, answerAfterClosing);
    const QString record = QDir(m_out.path()).filePath(QStringLiteral("handover.txt"));
    // Removed first, so the existence checks below can only see this run's record.
    QFile::remove(record);
    qputenv("QUILLSPAN_RECORD_ARGS", record.toLocal8Bit());
    DemoWindowFixture demo;
    demo.window->about()->service()->setFeedUrl(m_responder.url(feed));
    demo.window->about()->service()->setUpdaterProgram(QStringLiteral(QUILLSPAN_RECORD_ARGS_PROGRAM));
    QVERIFY(demo.show());
    MainMenuHelps *box = openAbout(demo);
    QVERIFY(box);
    const QPointer<MainMenuHelps> alive(box);
    QTest::mouseClick(box->findChild<QToolButton *>(QStringLiteral("updateButton")), Qt::LeftButton);
    // With the slow feed, the click returns after the box's half-second wait and before the
    // answer, so the box is already gone and nothing has been recorded yet.
    if (answerAfterClosing) {
        // The click returns after the box's half-second wait, before the answer.
        QVERIFY(alive.isNull() || !alive->isVisible());
        QVERIFY(!QFile::exists(record));
    }
    // The check result reaches the updater in a file, with the about box's style.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QJsonObject handedOver = QJsonDocument::fromJson(text.mid(text.indexOf("--\n") + 3)).object();
    QCOMPARE(handedOver.value(QStringLiteral("Version")).toString(), QStringLiteral("6.1.0.20261201"));
    QCOMPARE(handedOver.value(QStringLiteral("style")).toObject().value(QStringLiteral("softName")).toString(), QStringLiteral("Quillspan"));
    // The second line of the record, the second argument the updater got, is treated as a file
    // path and removed.
    QFile::remove(QString::fromLocal8Bit(text.split('\n').value(1)));
    // The box closes once the handover is done.
    QTRY_VERIFY(alive.isNull() || !alive->isVisible());
    // Unset so later tests start the updater without the variable.
    qunsetenv("QUILLSPAN_RECORD_ARGS");
}

void tst_DemoAbout::offlineShowsTheError()
{
    DemoWindowFixture demo;
    // Switched offline before the window is shown, so the check in the box fails.
    demo.window->about()->setOffline(true);
    QVERIFY(demo.show());
    MainMenuHelps *box = openAbout(demo);
    QVERIFY(box);
    auto *update = box->findChild<QToolButton *>(QStringLiteral("updateButton"));
    QTest::mouseClick(update, Qt::LeftButton);
    QMessageBox *message = nullptr;
    // The assignment inside the macro keeps the box once it is found by its object name.
    QTRY_VERIFY_WITH_TIMEOUT((message = demo.window->findChild<QMessageBox *>(QStringLiteral("updateError"))), 10000);
    QCOMPARE(message->text(), MainMenuHelps::tr("ID_NETWORK_CONNECT_ERROR_MESS"));
    // The same text also reaches the window's status bar.
    QCOMPARE(demo.window->statusText(), MainMenuHelps::tr("ID_NETWORK_CONNECT_ERROR_MESS"));
}

QTEST_MAIN(tst_DemoAbout)
#include "tst_demoabout.moc"
