/*
 * Tests the feedback form end to end. Each test opens a fresh form with openForm, drives it with
 * real key and mouse events, and checks the error label or what reached the outbox. initTestCase
 * sends settings to a temporary folder and points the cloud location at a temporary outbox, where
 * a successful send leaves a .json file under feedback. init empties that folder, and cleanup
 * deletes the form and any success notice. Tests that need a failing server point the form's cloud
 * operator at a LoopbackResponder instead.
 */
#include "ilmcloudmanager.h"
#include "lmcloudoperator.h"
#include "lmcloudsettings.h"
#include "loopbackresponder.h"
#include "qmlwarningguard.h"
#include "recordingactionsmanager.h"
#include "userfeedbackwarnwidget.h"
#include "userfeedbackwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

// The feedback form, driven as a user drives it: typing, pasting, the
// submit button and Return in the contact field, against a real outbox
// folder or a loopback server that answers as told.
class tst_UserFeedbackWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void contactChecks_data();
    void contactChecks();
    void blankFeedbackIsRefused();
    void counter_data();
    void counter();
    void buttonSendsWithUidAndRunsTheFinishCommand();
    void returnInTheContactFieldSendsAndCloses();
    void returnWithAWrongContactKeepsTheErrorShown();
    void returnSendThatFailsBringsTheFormBack();
    void results_data();
    void results();
    void successClosesAndShowsTheNoticeForThreeSeconds();
    void noAccountMeansNoUid();

private:
    UserFeedbackWidget *openForm(ILmCloudManager *account);
    QStringList sentDocuments() const;
    QTemporaryDir m_settings;
    QTemporaryDir m_outbox;
    QPointer<UserFeedbackWidget> m_form;
    const int waitMs = 15000;
};

namespace {
// A minimal account that answers only uid. Every other key gives an empty string, and its dialog
// and logout calls do nothing.
class Account : public ILmCloudManager
{
public:
    explicit Account(const QString &uid) : uid(uid) {}
    QObject *getObject() override { return &object; }
    QString getUserInfo(QString key) override { return key == QLatin1String("uid") ? uid : QString(); }
    void showLogin(double, QWidget *) override {}
    void showTickOff(double, QWidget *) override {}
    void logout(QString, QString) override {}
    QObject object;
    QString uid;
};

template<typename T>
T *child(QWidget *form, const char *name)
{
    // Looks up by object name; null when the form has no child of that type and name.
    return form->findChild<T *>(QString::fromLatin1(name));
}

QString text300()
{
    // Text exactly as long as the form's limit. The counter rows assume that limit is 300 in their
    // expected strings.
    return QString(UserFeedbackWidget::maxLength, QLatin1Char('a'));
}
} // namespace

void tst_UserFeedbackWidget::initTestCase()
{
    QmlWarningGuard::install();
    // Qt's test mode keeps standard locations out of the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    // Native-format user settings are written to the temporary folder, so runs do not share stored
    // state.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // The default target is a local folder, so tests that set no location of their own send into
    // m_outbox.
    LmCloudSettings::setLocation(QUrl::fromLocalFile(m_outbox.path()));
}

void tst_UserFeedbackWidget::init()
{
    // Each test starts with an empty feedback folder, so sentDocuments sees only that test's
    // sends.
    QDir(m_outbox.filePath(QStringLiteral("feedback"))).removeRecursively();
}

void tst_UserFeedbackWidget::cleanup()
{
    // m_form is a QPointer, so a form that has already been deleted reads as null, and deleting
    // null does nothing.
    delete m_form;
    // Success notices are separate top-level windows. Left alive, one would be found by the next
    // test's search.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<userfeedbackWarnWidget *>(w))
            delete w;
    }
}

UserFeedbackWidget *tst_UserFeedbackWidget::openForm(ILmCloudManager *account)
{
    m_form = new UserFeedbackWidget(account, 1.0);
    m_form->show();
    m_form->activateWindow();
    // Only warns; the test then carries on with its keys and clicks.
    if (!QTest::qWaitForWindowActive(m_form))
        qWarning("the feedback form did not become active");
    return m_form;
}

QStringList tst_UserFeedbackWidget::sentDocuments() const
{
    QStringList documents;
    const QDir outbox(m_outbox.filePath(QStringLiteral("feedback")));
    // Only .json files directly inside feedback are counted, each read whole as UTF-8 text.
    for (const QString &name : outbox.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(outbox.filePath(name));
        file.open(QIODevice::ReadOnly);
        documents << QString::fromUtf8(file.readAll());
    }
    return documents;
}

void tst_UserFeedbackWidget::contactChecks_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<bool>("accepted");
    // QQ numbers: five to ten digits, not starting with 0.
    QTest::newRow("qq five digits") << "10001" << true;
    QTest::newRow("qq ten digits") << "9876543210" << true;
    QTest::newRow("qq starting with 0") << "01234" << false;
    QTest::newRow("four digits") << "1234" << false;
    // Eleven digits passes neither rule: too long for a QQ number, and 12 is not a mobile prefix.
    QTest::newRow("qq eleven digits not a mobile") << "12345678901" << false;
    // Mobile numbers.
    QTest::newRow("mobile 13x") << "13812345678" << true;
    QTest::newRow("mobile 147") << "14712345678" << true;
    QTest::newRow("mobile 177") << "17712345678" << true;
    QTest::newRow("mobile 86 prefix") << "8615912345678" << true;
    // 17951 followed by an 11-digit mobile number, 16 digits in all.
    QTest::newRow("mobile 17951 prefix") << "1795118912345678" << true;
    // A leading 0 before an 11-digit mobile number is also accepted.
    QTest::newRow("mobile 0 prefix") << "013812345678" << true;
    QTest::newRow("mobile 154") << "15412345678" << false;
    QTest::newRow("mobile 146") << "14612345678" << false;
    // E-mail addresses.
    QTest::newRow("mail") << "t@school.cn" << true;
    QTest::newRow("mail dot before at") << "a.b@c.de" << true;
    QTest::newRow("mail one after dot") << "t@school.c" << false;
    QTest::newRow("mail nothing before at") << "@school.cn" << false;
    QTest::newRow("mail nothing between") << "t@.cn" << false;
    QTest::newRow("words") << "call me" << false;
    // An empty contact passes and the form sends.
    QTest::newRow("empty") << "" << true;
}

void tst_UserFeedbackWidget::contactChecks()
{
    QFETCH(QString, contact);
    QFETCH(bool, accepted);
    UserFeedbackWidget *form = openForm(nullptr);
    QTest::keyClicks(child<QTextEdit>(form, "feedbackEdit"), QStringLiteral("The pen lags"));
    QTest::keyClicks(child<QLineEdit>(form, "contactEdit"), contact);
    // The spy is made before the click so that a result emitted during the click is not missed.
    QSignalSpy results(form->cloudOperator(), &LmCloudOperator::sigUserReportWARES);
    QTest::mouseClick(child<QPushButton>(form, "submitBtn"), Qt::LeftButton);
    QLabel *error = child<QLabel>(form, "errorLabel");
    if (accepted) {
        QVERIFY(results.wait(waitMs));
        // The first signal argument is true for a successful send.
        QVERIFY(results.first().first().toBool());
        QCOMPARE(sentDocuments().size(), 1);
    } else {
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), UserFeedbackWidget::tr("ID_SYSTEM_HELP_FEEDBACK_ErrContactinfo"));
        // Waits 200 ms to make sure a refused contact does not send later either.
        QVERIFY(!results.wait(200));
        QCOMPARE(sentDocuments().size(), 0);
    }
}

void tst_UserFeedbackWidget::blankFeedbackIsRefused()
{
    UserFeedbackWidget *form = openForm(nullptr);
    // Only spaces, a tab and, below, a newline: nothing left after trimming, so the form refuses
    // it.
    QTest::keyClicks(child<QTextEdit>(form, "feedbackEdit"), QStringLiteral("   \t  "));
    QTest::keyClick(child<QTextEdit>(form, "feedbackEdit"), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(form, "submitBtn"), Qt::LeftButton);
    QLabel *error = child<QLabel>(form, "errorLabel");
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), UserFeedbackWidget::tr("ID_SYSTEM_HELP_FEEDBACK_NOTEXT"));
    // A press in the contact field takes the red line away again.
    QTest::mouseClick(child<QLineEdit>(form, "contactEdit"), Qt::LeftButton);
    QVERIFY(!error->isVisible());
    // Gives any send that might have started time to write before the outbox is counted.
    QTest::qWait(100);
    QCOMPARE(sentDocuments().size(), 0);
}

void tst_UserFeedbackWidget::counter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("red");

    const QString full = text300();
    // Reaching exactly 300 already turns the counter red, not only going over it.
    QTest::newRow("299 + 1: 300 in red") << QString(299, QLatin1Char('a')) << 299 << "b"
                                         << QString(299, QLatin1Char('a')) + "b" << 300 << "300/300" << true;
    QTest::newRow("a few") << QString() << 0 << "hello" << "hello" << 5 << "5/300" << false;
    QTest::newRow("paste 20 at 300, cursor in the middle")
        << full << 100 << QString(20, QLatin1Char('x')) << full << 100 << "300/300" << true;
    QTest::newRow("paste at the start") << full << 0 << "xyz" << full << 0 << "300/300" << true;
    const QString emoji = QStringLiteral("\U0001F600");
    // U+1F600 takes two UTF-16 units, so at 299 it would make 301. It is dropped rather than
    // split.
    QTest::newRow("emoji at 299 is dropped whole")
        << QString(299, QLatin1Char('a')) << 299 << emoji << QString(299, QLatin1Char('a')) << 299 << "299/300" << false;
}

void tst_UserFeedbackWidget::counter()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    QFETCH(QString, count);
    QFETCH(bool, red);

    UserFeedbackWidget *form = openForm(nullptr);
    auto *editor = child<QTextEdit>(form, "feedbackEdit");
    QLabel *counter = child<QLabel>(form, "counterLabel");
    QCOMPARE(counter->text(), QStringLiteral("0/300"));
    // Set directly, not pasted; every row's starting text is at most 300 long.
    editor->setPlainText(before);
    QTextCursor at = editor->textCursor();
    at.setPosition(cursor);
    editor->setTextCursor(at);
    editor->setFocus();
    // Pasted, as a teacher would bring in a long text.
    QApplication::clipboard()->setText(typed);
    // Ctrl+V goes through the editor's paste handling, which is where the limit is checked.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(editor->toPlainText(), after);
    QCOMPARE(editor->textCursor().position(), cursorAfter);
    QCOMPARE(counter->text(), count);
    // Red is detected as the exact text color:red, with no space, in the counter's style sheet.
    QCOMPARE(counter->styleSheet().contains(QLatin1String("color:red")), red);
    // What would be sent is whole text: no half of a character.
    const QString sent = editor->toPlainText();
    // A lone surrogate would not survive the UTF-8 round trip, so equality shows no character was
    // cut in half.
    QCOMPARE(QString::fromUtf8(sent.toUtf8()), sent);
}

void tst_UserFeedbackWidget::buttonSendsWithUidAndRunsTheFinishCommand()
{
    Account account(QStringLiteral("u-42"));
    // Only the finish command is registered. Any other lookup returns null but is still logged.
    RecordingActionsManager commands({QStringLiteral("ID_SYSTEM_HELP_FEEDBACK_FINISH")});
    UserFeedbackWidget *form = openForm(&account);
    form->setILmActionsManager(&commands);
    QTest::keyClicks(child<QTextEdit>(form, "feedbackEdit"), QStringLiteral("  Pages load slowly  "));
    QTest::keyClicks(child<QLineEdit>(form, "contactEdit"), QStringLiteral("t@school.cn"));
    QSignalSpy results(form->cloudOperator(), &LmCloudOperator::sigUserReportWARES);
    QTest::mouseClick(child<QPushButton>(form, "submitBtn"), Qt::LeftButton);

    RecordingAction *finish = commands.action(QStringLiteral("ID_SYSTEM_HELP_FEEDBACK_FINISH"));
    // The finish command runs during the click, before any result: setParameters first, then
    // execute() with no arguments.
    QCOMPARE(finish->calls.size(), 2);
    QCOMPARE(finish->calls.at(0).kind, QStringLiteral("setParameters"));
    QCOMPARE(finish->calls.at(0).params, QJsonObject({{"scenario", "ID_SCENARIO_PREPARING"}}));
    QCOMPARE(finish->calls.at(1).kind, QStringLiteral("execute()"));

    // The send completes later, after the command has already run.
    QVERIFY(results.wait(waitMs));
    const QStringList sent = sentDocuments();
    QCOMPARE(sent.size(), 1);
    const QJsonObject document = QJsonDocument::fromJson(sent.first().toUtf8()).object();
    // The feedback is sent with its surrounding spaces. Only the blank check trims.
    QCOMPARE(document.value(QStringLiteral("feedback")).toString(), QStringLiteral("  Pages load slowly  "));
    QCOMPARE(document.value(QStringLiteral("contact")).toString(), QStringLiteral("t@school.cn"));
    // The uid comes from the account's getUserInfo("uid").
    QCOMPARE(document.value(QStringLiteral("uid")).toString(), QStringLiteral("u-42"));
}

void tst_UserFeedbackWidget::returnInTheContactFieldSendsAndCloses()
{
    Account account(QStringLiteral("u-42"));
    RecordingActionsManager commands({QStringLiteral("ID_SYSTEM_HELP_FEEDBACK_FINISH")});
    UserFeedbackWidget *form = openForm(&account);
    form->setILmActionsManager(&commands);
    QTest::keyClicks(child<QTextEdit>(form, "feedbackEdit"), QStringLiteral("Great"));
    auto *contact = child<QLineEdit>(form, "contactEdit");
    QTest::keyClicks(contact, QStringLiteral("10001"));
    QSignalSpy results(form->cloudOperator(), &LmCloudOperator::sigUserReportWARES);
    // Return in the contact field sends and hides the form at once, before the result arrives.
    QTest::keyClick(contact, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QVERIFY(results.wait(waitMs));
    // Sending by Return runs no finish command, unlike the button.
    QCOMPARE(commands.action(QStringLiteral("ID_SYSTEM_HELP_FEEDBACK_FINISH"))->calls.size(), 0);
    const QJsonObject document = QJsonDocument::fromJson(sentDocuments().value(0).toUtf8()).object();
    QCOMPARE(document.value(QStringLiteral("contact")).toString(), QStringLiteral("10001"));
    // The document has no uid key here, although the account has one, unlike a send from the
    // button.
    QVERIFY(!document.contains(QStringLiteral("uid")));
}

void tst_UserFeedbackWidget::returnWithAWrongContactKeepsTheErrorShown()
{
    UserFeedbackWidget *form = openForm(nullptr);
    QTest::keyClicks(child<QTextEdit>(form, "feedbackEdit"), QStringLiteral("Great"));
    auto *contact = child<QLineEdit>(form, "contactEdit");
    QTest::keyClicks(contact, QStringLiteral("not a contact"));
    QTest::keyClick(contact, Qt::Key_Return);
    // Both Return and the keypad Enter are tried.
    QTest::keyClick(contact, Qt::Key_Enter);
    // Neither the close button nor anything else took the Return.
    QVERIFY(form->isVisible());
    QVERIFY(child<QLabel>(form, "errorLabel")->isVisible());
    QCOMPARE(child<QLabel>(form, "errorLabel")->text(), UserFeedbackWidget::tr("ID_SYSTEM_HELP_FEEDBACK_ErrContactinfo"));
}

void tst_UserFeedbackWidget::returnSendThatFailsBringsTheFormBack()
{
    LoopbackResponder responder;
    QVERIFY(responder.listen());
    UserFeedbackWidget *form = openForm(nullptr);
    // "closed" makes the connection be refused. The status and body arguments are not used here.
    form->cloudOperator()->setLocation(responder.behave(QStringLiteral("closed"), 0, QByteArray()));
    auto *editor = child<QTextEdit>(form, "feedbackEdit");
    QTest::keyClicks(editor, QStringLiteral("Great"));
    auto *contact = child<QLineEdit>(form, "contactEdit");
    QTest::keyClicks(contact, QStringLiteral("10001"));
    QTest::keyClick(contact, Qt::Key_Return);
    // The form hides on Return before the send fails, then has to come back with the error shown.
    QVERIFY(!form->isVisible());
    QLabel *error = child<QLabel>(form, "errorLabel");
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && error->isVisible(), waitMs);
    QCOMPARE(error->text(), UserFeedbackWidget::tr("ID_NetWork_Connect_Error"));
    // Both fields keep what was typed after the failure.
    QCOMPARE(editor->toPlainText(), QStringLiteral("Great"));
    QCOMPARE(contact->text(), QStringLiteral("10001"));
}

void tst_UserFeedbackWidget::results_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // server picks the responder's behaviour: "answer" replies with the status and body, "closed"
    // refuses the connection, "silent" never replies.
    QTest::newRow("network error") << "answer" << 500 << QByteArray("down") << UserFeedbackWidget::tr("ID_NetWork_Connect_Error");
    QTest::newRow("connection refused") << "closed" << 0 << QByteArray() << UserFeedbackWidget::tr("ID_NetWork_Connect_Error");
    // A silent server fails only through the 400 ms transfer timeout set in results().
    QTest::newRow("timeout") << "silent" << 0 << QByteArray() << UserFeedbackWidget::tr("ID_NetWork_Connect_Error");
    QTest::newRow("authentication") << "answer" << 401 << QByteArray() << UserFeedbackWidget::tr("ID_FEEDBACK_INTERFACE_FAILED");
    // A refusal's body is shown as the message. The label's plain-text format shows the tags as
    // written instead of rendering them.
    QTest::newRow("refused, words as plain text")
        << "answer" << 422 << QByteArray("<b>Too short</b>") << QStringLiteral("<b>Too short</b>");
}

void tst_UserFeedbackWidget::results()
{
    QFETCH(QString, server);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);

    LoopbackResponder responder;
    QVERIFY(responder.listen());
    const QUrl location = responder.behave(server, status, body);

    UserFeedbackWidget *form = openForm(nullptr);
    form->cloudOperator()->setLocation(location);
    // Short enough that the silent row fails well within waitMs.
    form->cloudOperator()->setTransferTimeout(400);
    auto *editor = child<QTextEdit>(form, "feedbackEdit");
    QTest::keyClicks(editor, QStringLiteral("Feedback"));
    QTest::mouseClick(child<QPushButton>(form, "submitBtn"), Qt::LeftButton);
    QLabel *error = child<QLabel>(form, "errorLabel");
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), waitMs);
    QCOMPARE(error->text(), message);
    QCOMPARE(error->textFormat(), Qt::PlainText);
    // The form keeps what was written, for another try.
    QCOMPARE(editor->toPlainText(), QStringLiteral("Feedback"));
    QVERIFY(form->isVisible());
}

void tst_UserFeedbackWidget::successClosesAndShowsTheNoticeForThreeSeconds()
{
    UserFeedbackWidget *form = openForm(nullptr);
    QTest::keyClicks(child<QTextEdit>(form, "feedbackEdit"), QStringLiteral("Thanks"));
    QTest::mouseClick(child<QPushButton>(form, "submitBtn"), Qt::LeftButton);
    QPointer<userfeedbackWarnWidget> notice;
    // Searches the top-level widgets on each retry until a notice appears. The cast on the final
    // return gives the lambda a single return type.
    QTRY_VERIFY_WITH_TIMEOUT((notice = [] {
                                  for (QWidget *w : QApplication::topLevelWidgets())
                                      if (auto *n = qobject_cast<userfeedbackWarnWidget *>(w))
                                          return n;
                                  return static_cast<userfeedbackWarnWidget *>(nullptr);
                              }()),
                             waitMs);
    QVERIFY(!form->isVisible());
    QVERIFY(notice->isVisible());
    // The notice has a fixed size of 410 by 100.
    QCOMPARE(notice->size(), QSize(410, 100));
    auto *label = notice->findChild<QLabel *>(QStringLiteral("noticeLabel"));
    QCOMPARE(label->text(), userfeedbackWarnWidget::tr("ID_SYSTEM_HELP_FEEDBACK_SUCCESS"));
    QVERIFY(label->styleSheet().contains(QLatin1String("font-size:18px")));
    // The notice must go away on its own. The extra 2000 ms cover the time before it appeared and
    // any timer delay.
    QTRY_VERIFY_WITH_TIMEOUT(notice.isNull(), userfeedbackWarnWidget::lifetime + 2000);
}

void tst_UserFeedbackWidget::noAccountMeansNoUid()
{
    // An empty uid stands for no signed-in user.
    Account nobody{QString()};
    UserFeedbackWidget *form = openForm(&nobody);
    QTest::keyClicks(child<QTextEdit>(form, "feedbackEdit"), QStringLiteral("Hello"));
    QSignalSpy results(form->cloudOperator(), &LmCloudOperator::sigUserReportWARES);
    QTest::mouseClick(child<QPushButton>(form, "submitBtn"), Qt::LeftButton);
    QVERIFY(results.wait(waitMs));
    const QJsonObject document = QJsonDocument::fromJson(sentDocuments().value(0).toUtf8()).object();
    // A missing uid and an empty one both read as an empty string, so this check accepts either.
    QCOMPARE(document.value(QStringLiteral("uid")).toString(), QString());
    // The form blocks its parent window while open.
    QCOMPARE(form->windowModality(), Qt::WindowModal);
    QCOMPARE(child<QPushButton>(form, "closeBtn")->accessibleName(), QObject::tr("ID_CLOSED_TITLEBAR"));
}

QTEST_MAIN(tst_UserFeedbackWidget)
#include "tst_userfeedbackwidget.moc"
