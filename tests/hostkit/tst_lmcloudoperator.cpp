/*
 * Tests the cloud operator's feedback upload in two ways. A loopback responder plays a closed,
 * silent or answering server to check that each failure raises exactly one matching signal. The
 * same test checks that the key travels only as a header. In the other test, a local folder or a
 * WebDAV server receives a successful submission as a JSON document in a feedback folder, which is
 * read back field by field. Settings are redirected to a temporary folder, so the location a test
 * sets stays out of the real profile.
 */
#include "lmcloudoperator.h"
#include "lmcloudsettings.h"
#include "loopbackresponder.h"
#include "qmlwarningguard.h"
#include "webdavserver.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Feedback goes out as one JSON document into the feedback collection;
// every way it can fail comes back as its own signal.
class tst_LmCloudOperator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void failuresComeAsTheirSignals_data();
    void failuresComeAsTheirSignals();
    void acceptedIntoTheCollection_data();
    void acceptedIntoTheCollection();

private:
    QTemporaryDir m_settings;
    // Upper bound in milliseconds for every wait on a signal or a server start.
    const int waitMs = 15000;
};

namespace {
QVariantMap submission()
{
    // Non-ASCII text in the feedback checks that the document keeps its characters through the
    // upload.
    return {{QStringLiteral("feedback"), QStringLiteral("缩略图很好用 ✓")},
            {QStringLiteral("contact"), QStringLiteral("t@example.org")},
            {QStringLiteral("uid"), QStringLiteral("u-17")}};
}
} // namespace

void tst_LmCloudOperator::initTestCase()
{
    QmlWarningGuard::install();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void tst_LmCloudOperator::failuresComeAsTheirSignals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");

    // A closed port gives a connect error, a silent server a timeout, and 401 an authentication
    // error, none with arguments.
    QTest::newRow("refused") << "closed" << 0 << QByteArray() << QByteArray(SIGNAL(sigHttpConnectError()))
                             << QVariantList();
    QTest::newRow("timeout") << "silent" << 0 << QByteArray() << QByteArray(SIGNAL(sighttptimeout())) << QVariantList();
    QTest::newRow("401") << "answer" << 401 << QByteArray() << QByteArray(SIGNAL(sigHttpAuthenticateError()))
                         << QVariantList();
    // A 500 reports only its status code, not the body.
    QTest::newRow("500") << "answer" << 500 << QByteArray("<h1>down</h1>") << QByteArray(SIGNAL(sigHttpNetError(QString)))
                         << QVariantList{QStringLiteral("HTTP 500")};
    // For a refusal the body becomes the message with whitespace runs collapsed: the double space
    // and the newline each become one space.
    QTest::newRow("refused by the server")
        << "answer" << 422 << QByteArray("Feedback  too\nshort") << QByteArray(SIGNAL(sigUserReportWARES(bool, QString)))
        << QVariantList{false, QStringLiteral("Feedback too short")};
}

void tst_LmCloudOperator::failuresComeAsTheirSignals()
{
    QFETCH(QString, server);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);

    LoopbackResponder responder;
    QVERIFY(responder.listen());
    const QUrl location = responder.behave(server, status, body, QStringLiteral("/dav/"));

    LmCloudOperator cloud;
    cloud.setLocation(location);
    // A 400 ms transfer timeout lets the silent server row end well within the wait limit.
    cloud.setTransferTimeout(400);
    QSignalSpy expected(&cloud, signal.constData());
    QSignalSpy results(&cloud, &LmCloudOperator::sigUserReportWARES);
    QSignalSpy netErrors(&cloud, &LmCloudOperator::sigHttpNetError);
    QSignalSpy connectErrors(&cloud, &LmCloudOperator::sigHttpConnectError);
    QSignalSpy timeouts(&cloud, &LmCloudOperator::sighttptimeout);
    QSignalSpy authErrors(&cloud, &LmCloudOperator::sigHttpAuthenticateError);
    cloud.saveUserFeedBack(QStringLiteral("k3y"), QStringLiteral("白板软件"), submission());
    QVERIFY(expected.wait(waitMs));
    // Exactly one of the five outcome signals fires for each failure.
    QCOMPARE(results.count() + netErrors.count() + connectErrors.count() + timeouts.count() + authErrors.count(), 1);
    QCOMPARE(expected.first(), arguments);
    // The key goes in the x-application-key header and never into the request target.
    for (const LoopbackResponder::Request &request : qAsConst(responder.requests)) {
        QCOMPARE(request.headers.value("x-application-key"), QByteArray("k3y"));
        QVERIFY(!request.target.contains("k3y"));
    }
}

void tst_LmCloudOperator::acceptedIntoTheCollection_data()
{
    QTest::addColumn<bool>("webdav");
    QTest::newRow("outbox folder") << false;
    QTest::newRow("rclone serve webdav") << true;
}

void tst_LmCloudOperator::acceptedIntoTheCollection()
{
    QFETCH(bool, webdav);
    QTemporaryDir served;
    WebDavServer server;
    QUrl location = QUrl::fromLocalFile(served.path());
    // The WebDAV row serves the same folder, so both rows read the result from disk the same way.
    if (webdav) {
        QVERIFY2(server.start(served.path(), waitMs), qPrintable(server.errorOutput()));
        location = server.url();
    }
    LmCloudSettings::setLocation(location);
    LmCloudOperator cloud;
    // The operator takes its location from the settings in the collection form that asCollection
    // gives.
    QCOMPARE(cloud.location(), LmCloudSettings::asCollection(location));
    QSignalSpy results(&cloud, &LmCloudOperator::sigUserReportWARES);
    cloud.saveUserFeedBack(LmCloudSettings::applicationKey(), QStringLiteral("白板软件"), submission());
    QVERIFY(results.wait(waitMs));
    QCOMPARE(results.first().first().toBool(), true);

    const QDir outbox(served.filePath(QStringLiteral("feedback")));
    const QStringList sent = outbox.entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(sent.size(), 1);
    QFile file(outbox.filePath(sent.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    const QJsonObject document = QJsonDocument::fromJson(raw).object();
    QCOMPARE(document.value(QStringLiteral("feedback")).toString(), QStringLiteral("缩略图很好用 ✓"));
    QCOMPARE(document.value(QStringLiteral("contact")).toString(), QStringLiteral("t@example.org"));
    QCOMPARE(document.value(QStringLiteral("uid")).toString(), QStringLiteral("u-17"));
    // The product name passed to saveUserFeedBack is stored alongside the submission's fields.
    QCOMPARE(document.value(QStringLiteral("product")).toString(), QStringLiteral("白板软件"));
    // The stored document must not contain the built-in key.
    QVERIFY(!raw.contains(LmCloudSettings::builtInApplicationKey));
}

QTEST_MAIN(tst_LmCloudOperator)
#include "tst_lmcloudoperator.moc"
