/*
 * Checks LmCloudTransfer and LmCloudSettings against a local LoopbackResponder. refusals makes one
 * GET of "record.json" per data row, waits for the completion callback, then expects either the
 * whole body or a Failed result carrying the row's mark, and exactly one request at the server.
 * allowedLocations passes a table of URLs through LmCloudSettings::isAllowed.
 */
#include "lmcloudsettings.h"
#include "lmcloudtransfer.h"
#include "loopbackresponder.h"
#include "qmlwarningguard.h"

#include <QtTest>

// What the transfer layer refuses to do for a server: read an endless
// reply, follow a redirect elsewhere, or talk plain http away from this
// machine.
class tst_LmCloudTransfer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void refusals_data();
    void refusals();
    void allowedLocations_data();
    void allowedLocations();
};

void tst_LmCloudTransfer::refusals_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bodySize");
    QTest::addColumn<QString>("mark");
    // With the cap set to 1024 below, the 4096-byte body must fail and the 512-byte body must
    // arrive whole; an empty mark means success is expected.
    QTest::newRow("reply past the cap") << QByteArray() << 200 << 4096 << "reply too large";
    QTest::newRow("reply within the cap") << QByteArray() << 200 << 512 << "";
    // %1 becomes a port nothing listens on and %2 the responder's own port, so one redirect
    // changes only the port and the next names the responder's port through "localhost".
    QTest::newRow("redirect to another port") << QByteArray("http://127.0.0.1:%1/x") << 302 << 0 << "redirect refused";
    QTest::newRow("redirect to another host") << QByteArray("http://localhost:%2/x") << 302 << 0 << "redirect refused";
}

void tst_LmCloudTransfer::refusals()
{
    QFETCH(QByteArray, location);
    QFETCH(int, status);
    QFETCH(int, bodySize);
    QFETCH(QString, mark);

    LoopbackResponder responder;
    QVERIFY(responder.listen());
    // The body is bodySize copies of 'x', which is empty for the redirect rows.
    responder.answer(status, QByteArray(bodySize, 'x'));
    if (!location.isEmpty()) {
        const QString target = QString::fromLatin1(location)
                                   .replace(QLatin1String("%1"), QString::number(LoopbackResponder::closedPort()))
                                   .replace(QLatin1String("%2"), QString::number(responder.url().port()));
        responder.addHeader("Location: " + target.toLatin1());
    }
    LmCloudTransfer transfer(responder.url(), QStringLiteral("k"));
    // 1024 lies between the two body sizes of the data rows.
    transfer.setMaxReplySize(1024);
    transfer.setTransferTimeout(5000);
    LmCloudTransfer::Result result;
    bool done = false;
    transfer.get(QStringLiteral("record.json"), [&](const LmCloudTransfer::Result &r) {
        result = r;
        done = true;
    });
    // The 15 s wait is three times the transfer timeout, so a stalled transfer fails this check
    // instead of hanging the run.
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    if (mark.isEmpty()) {
        QVERIFY(result.ok());
        QCOMPARE(result.body.size(), bodySize);
    } else {
        QCOMPARE(result.outcome, LmCloudTransfer::Result::Failed);
        QCOMPARE(result.mark, mark);
    }
    // For the localhost row, following the redirect would reach this same responder and count a
    // second request.
    QCOMPARE(responder.requests.size(), 1);
}

void tst_LmCloudTransfer::allowedLocations_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("file") << QUrl::fromLocalFile(QStringLiteral("/tmp/cloud/")) << true;
    QTest::newRow("https") << QUrl(QStringLiteral("https://dav.school.example/q/")) << true;
    QTest::newRow("http loopback") << QUrl(QStringLiteral("http://127.0.0.1:8080/")) << true;
    QTest::newRow("http localhost") << QUrl(QStringLiteral("http://localhost/")) << true;
    QTest::newRow("http ipv6 loopback") << QUrl(QStringLiteral("http://[::1]:8080/")) << true;
    QTest::newRow("http elsewhere") << QUrl(QStringLiteral("http://dav.school.example/q/")) << false;
    // A name that only begins with the loopback address is still another host.
    QTest::newRow("http loopback-looking name") << QUrl(QStringLiteral("http://127.0.0.1.example.org/")) << false;
    // Other schemes are refused even on the loopback address.
    QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://127.0.0.1/")) << false;
}

void tst_LmCloudTransfer::allowedLocations()
{
    QFETCH(QUrl, url);
    QFETCH(bool, allowed);
    QCOMPARE(LmCloudSettings::isAllowed(url), allowed);
}

QTEST_MAIN(tst_LmCloudTransfer)
#include "tst_lmcloudtransfer.moc"
