/*
 * Tests the demo update service against a LoopbackResponder that serves feeds, errors, unreadable
 * and oversized bodies, redirects and a path that never answers. Version files in a temporary
 * directory, reached through the iniDir search path, give the installed version the service
 * compares with the feed's. Each check row expects exactly one emission of
 * sigAllVersionCheckResult or signalError; further tests cover the redirect rules on their own, a
 * check started from a worker thread, lookUp, and launching the updater with the result passed
 * through a file.
 */
#include "demofeedrules.h"
#include "demoupdateservice.h"
#include "lmcheckupdatethread.h"
#include "loopbackresponder.h"
#include "qmlwarningguard.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// A feed object with the given version, a log holding CRLF and markup, and a package entry whose
// sha256 is 64 upper-case A's; a result must pass the log through unchanged and lower-case the
// digest.
QByteArray feed(const QString &version, const QString &packageUrl = QStringLiteral("/pkg/quillspan.pkg"))
{
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("version"), version},
                             {QStringLiteral("log"), QStringLiteral("Faster pages\r\n<b>Safer</b> updates")},
                             {QStringLiteral("package"),
                              QJsonObject{{QStringLiteral("url"), packageUrl},
                                          {QStringLiteral("sha256"), QString(64, QLatin1Char('A'))},
                                          {QStringLiteral("size"), 42}}},
                         })
        .toJson();
}

} // namespace

// The demo's update service: it reads the feed under the feed rules, compares
// the feed's version with the installed one, and answers with a check result
// or the network error.
class tst_DemoUpdateService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void redirectRules_data();
    void redirectRules();
    void check_data();
    void check();
    void checkFromTheWorkerThread();
    void lookUpHandsNothingOn();
    void launchUpdater();

private:
    // Holds version.ini and version_en.ini, found through the iniDir search path set in
    // initTestCase.
    QTemporaryDir m_ini;
    LoopbackResponder m_responder;
};

void tst_DemoUpdateService::initTestCase()
{
    QmlWarningGuard::install();
    QVERIFY(m_ini.isValid());
    QDir::setSearchPaths(QStringLiteral("iniDir"), {m_ini.path()});
    for (const char *name : {"version.ini", "version_en.ini"}) {
        QFile file(QDir(m_ini.path()).filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Every test sees this one installed version.
        file.write("[versionInformation]\nversion=6.0.2.20261020\n");
    }
    QVERIFY(m_responder.listen());
    // A path the test did not set up is not there.
    m_responder.answer(404, "not here");
    m_responder.answer(QStringLiteral("/newer.json"), {200, feed(QStringLiteral("6.1.0.20261201"))});
    m_responder.answer(QStringLiteral("/same.json"), {200, feed(QStringLiteral("6.0.2.20261020"))});
    m_responder.answer(QStringLiteral("/failing.json"), {500, "internal error"});
    m_responder.answer(QStringLiteral("/garbage.json"), {200, "<html>this is no feed</html>"});
    m_responder.answer(QStringLiteral("/no-version.json"), {200, "{\"log\": \"x\"}"});
    // Ten bytes over DemoFeedRules::maximumFeedSize; the second body is the same with
    // announceLength off, so the size limit cannot rest on an announced length alone.
    m_responder.answer(QStringLiteral("/oversized.json"), {200, QByteArray(DemoFeedRules::maximumFeedSize + 10, ' ')});
    LoopbackResponder::Answer unannounced{200, QByteArray(DemoFeedRules::maximumFeedSize + 10, ' ')};
    unannounced.announceLength = false;
    m_responder.answer(QStringLiteral("/oversized-unannounced.json"), unannounced);
    // A 302 to plain http on another host.
    LoopbackResponder::Answer away{302, {}};
    away.location = "http://updates.quillspan.invalid/feed.json";
    m_responder.answer(QStringLiteral("/redirect-away.json"), away);
    // A 302 to a file URL.
    LoopbackResponder::Answer toFile{302, {}};
    toFile.location = "file:///etc/passwd";
    m_responder.answer(QStringLiteral("/redirect-file.json"), toFile);
    // A 301 to a relative path on the responder itself, which ends at the newer feed.
    LoopbackResponder::Answer here{301, {}};
    here.location = "/newer.json";
    m_responder.answer(QStringLiteral("/redirect-here.json"), here);
    // silent: the request is taken but never answered, so the service's timeout decides the
    // outcome.
    LoopbackResponder::Answer silent;
    silent.silent = true;
    m_responder.answer(QStringLiteral("/silent.json"), silent);
}

void tst_DemoUpdateService::redirectRules_data()
{
    // From loopback, plain http may go on to loopback or to https; from https only https is
    // accepted; other schemes never.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https to https") << "https://a.example/f" << "https://b.example/f" << true;
    QTest::newRow("https to http") << "https://a.example/f" << "http://a.example/f" << false;
    QTest::newRow("https to http on loopback") << "https://a.example/f" << "http://127.0.0.1/f" << false;
    QTest::newRow("loopback to https") << "http://127.0.0.1/f" << "https://a.example/f" << true;
    QTest::newRow("loopback to loopback") << "http://127.0.0.1:8/f" << "http://localhost:9/f" << true;
    QTest::newRow("loopback to http elsewhere") << "http://127.0.0.1/f" << "http://a.example/f" << false;
    QTest::newRow("network to a file") << "https://a.example/f" << "file:///etc/passwd" << false;
    QTest::newRow("to ftp") << "https://a.example/f" << "ftp://a.example/f" << false;
}

void tst_DemoUpdateService::redirectRules()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    QCOMPARE(DemoFeedRules::isAllowedRedirect(QUrl(from), QUrl(to)), allowed);
}

void tst_DemoUpdateService::check_data()
{
    QTest::addColumn<QString>("feedUrl");       // a path on the responder, or a whole address
    QTest::addColumn<bool>("offline");
    QTest::addColumn<int>("newer");            // -1: the check fails with error 2
    QTest::addColumn<QString>("message");      // part of the failure's message

    QTest::newRow("newer version") << "/newer.json" << false << 1 << "";
    QTest::newRow("same version") << "/same.json" << false << 0 << "";
    QTest::newRow("redirect on this machine") << "/redirect-here.json" << false << 1 << "";
    QTest::newRow("server error") << "/failing.json" << false << -1 << "";
    QTest::newRow("garbage") << "/garbage.json" << false << -1 << "not readable";
    QTest::newRow("no version") << "/no-version.json" << false << -1 << "not readable";
    QTest::newRow("oversized") << "/oversized.json" << false << -1 << "larger";
    QTest::newRow("oversized, length not announced") << "/oversized-unannounced.json" << false << -1 << "larger";
    QTest::newRow("redirect to http elsewhere") << "/redirect-away.json" << false << -1 << "Refused";
    // Qt refuses that one itself, before asking.
    QTest::newRow("redirect to a file") << "/redirect-file.json" << false << -1 << "";
    QTest::newRow("no answer") << "/silent.json" << false << -1 << "No answer";
    QTest::newRow("plain http elsewhere") << "http://updates.quillspan.invalid/feed.json" << false << -1 << "not a safe";
    QTest::newRow("offline") << "/newer.json" << true << -1 << "";
}

void tst_DemoUpdateService::check()
{
    QFETCH(QString, feedUrl);
    QFETCH(bool, offline);
    QFETCH(int, newer);
    QFETCH(QString, message);

    DemoUpdateService service;
    service.setFeedUrl(feedUrl.startsWith(QLatin1Char('/')) ? m_responder.url(feedUrl) : QUrl(feedUrl));
    service.setOffline(offline);
    service.setLanguage(QStringLiteral("en"));
    // One second, so the silent row fails quickly.
    service.setTimeout(1000);
    QSignalSpy results(&service, &DemoUpdateService::sigAllVersionCheckResult);
    QSignalSpy errors(&service, &DemoUpdateService::signalError);
    // Baseline for the offline row, which must add no request.
    const int asked = m_responder.requestsFor(QStringLiteral("/newer.json"));
    const QJsonObject request = lmCheckupdateThread::checkRequest();
    service.checkVersion(request);
    QTRY_VERIFY_WITH_TIMEOUT(results.count() + errors.count() > 0, 10000);
    // One answer, and only one.
    QTest::qWait(50);
    QCOMPARE(results.count() + errors.count(), 1);

    if (newer < 0) {
        // The ErrorInfo travels as the signal's first argument; every failing row expects code 2.
        const auto error = errors.first().first().value<ErrorInfo>();
        QCOMPARE(error.code, 2);
        // An empty message column matches any text.
        QVERIFY2(error.message.contains(message), qPrintable(error.message));
        // Offline, the feed's server hears nothing.
        if (offline)
            QCOMPARE(m_responder.requestsFor(QStringLiteral("/newer.json")), asked);
        return;
    }
    const QJsonObject result = results.first().first().toJsonObject();
    // bUpdate is true only for the newer feed, including the one reached by the redirect.
    QCOMPARE(result.value(QStringLiteral("bUpdate")).toBool(), newer == 1);
    QCOMPARE(result.value(QStringLiteral("installedVersion")).toString(), QStringLiteral("6.0.2.20261020"));
    QCOMPARE(result.value(QStringLiteral("Log")).toString(), QStringLiteral("Faster pages\r\n<b>Safer</b> updates"));
    // The package address is taken relative to where the feed really came from.
    QCOMPARE(result.value(QStringLiteral("packageUrl")).toString(), m_responder.url(QStringLiteral("/pkg/quillspan.pkg")).toString());
    // The feed's upper-case A's come back lower-case.
    QCOMPARE(result.value(QStringLiteral("sha256")).toString(), QString(64, QLatin1Char('a')));
    // The request object passed to checkVersion is echoed back unchanged under request.
    QCOMPARE(result.value(QStringLiteral("request")).toObject(), request);
}

// A worker moved onto its own thread starts the check through threadStart; the result must still
// arrive exactly once.
void tst_DemoUpdateService::checkFromTheWorkerThread()
{
    DemoUpdateService service;
    service.setFeedUrl(m_responder.url(QStringLiteral("/newer.json")));
    QThread thread;
    auto *worker = new lmCheckupdateThread;
    worker->moveToThread(&thread);
    // deleteLater on finished deletes the worker in its own thread as that thread stops.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    QSignalSpy results(&service, &DemoUpdateService::sigAllVersionCheckResult);
    // Queued, so threadStart runs on the worker's thread; Q_ARG can queue the ILmSoftWareUpdate
    // pointer only if its type is registered as a metatype.
    QMetaObject::invokeMethod(worker, "threadStart", Qt::QueuedConnection, Q_ARG(ILmSoftWareUpdate *, &service));
    QVERIFY(results.wait(10000));
    // Answered on the service's own thread, where the about box lives.
    QCOMPARE(results.count(), 1);
    thread.quit();
    // The thread must stop before the QThread goes out of scope.
    QVERIFY(thread.wait(5000));
}

// lookUp emits lookedUp with the check result but never sigAllVersionCheckResult.
void tst_DemoUpdateService::lookUpHandsNothingOn()
{
    DemoUpdateService service;
    service.setFeedUrl(m_responder.url(QStringLiteral("/newer.json")));
    QSignalSpy results(&service, &DemoUpdateService::sigAllVersionCheckResult);
    QSignalSpy lookedUp(&service, &DemoUpdateService::lookedUp);
    service.lookUp();
    QVERIFY(lookedUp.wait(10000));
    QCOMPARE(lookedUp.first().first().toJsonObject().value(QStringLiteral("Version")).toString(), QStringLiteral("6.1.0.20261201"));
    QCOMPARE(results.count(), 0);
}

// launchUpdater starts the program given by setUpdaterProgram with QUILLSPAN_RECORD_ARGS naming a
// record file; the record holds one argument per line, a -- line, then JSON that must equal the
// result.
void tst_DemoUpdateService::launchUpdater()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString record = QDir(out.path()).filePath(QStringLiteral("args.txt"));
    qputenv("QUILLSPAN_RECORD_ARGS", record.toLocal8Bit());
    DemoUpdateService service;
    service.setUpdaterProgram(QStringLiteral(QUILLSPAN_RECORD_ARGS_PROGRAM));
    QSignalSpy launched(&service, &DemoUpdateService::updaterLaunched);
    // The Version holds shell metacharacters and quotes; it may reach the updater only inside the
    // hand-over file, never as an argument.
    const QJsonObject result{{QStringLiteral("Version"), QStringLiteral("6.1.0.1; rm -rf ~ \"$(x)\"")},
                             {QStringLiteral("style"), QJsonObject{{QStringLiteral("language"), QStringLiteral("en")}}}};
    service.launchUpdater(result);
    QCOMPARE(launched.count(), 1);
    // The signal's first argument is true when the launch succeeded.
    QVERIFY(launched.first().first().toBool());

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Splits the record at the -- line: arguments before it, JSON after it, skipping its three
    // characters.
    const int split = text.indexOf("--\n");
    const QList<QByteArray> args = text.left(split).split('\n');
    // Two arguments: the option and a file; the result itself is not among them.
    QCOMPARE(args.size(), 3);
    QCOMPARE(args.at(0), QByteArray("--check-result"));
    const QString handedOver = QString::fromLocal8Bit(args.at(1));
    QVERIFY(QFile::exists(handedOver));
    // The hand-over file must not be readable by group or others.
    QCOMPARE(QFile::permissions(handedOver) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QCOMPARE(QJsonDocument::fromJson(text.mid(split + 3)).object(), result);
    QFile::remove(handedOver);
    // Unset so processes started by later tests record nothing.
    qunsetenv("QUILLSPAN_RECORD_ARGS");
}

QTEST_MAIN(tst_DemoUpdateService)
#include "tst_demoupdateservice.moc"
