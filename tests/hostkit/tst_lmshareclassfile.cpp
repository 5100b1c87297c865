/*
 * Drives LmShareClassFile against real endpoints. The failure tests point it at a
 * LoopbackResponder that is closed, silent or answers a fixed status and body, and check that
 * exactly one of the four error signals fires and no answer comes. The round trip checks a share,
 * uploads pages, writes the record and reads the QR picture back with readQrCode, against a local
 * folder and a WebDAV server in turn. QSettings live in a temporary directory set up once, and
 * init clears the "cloud" group before every test so stored locations and keys don't carry across
 * tests.
 */
#include "lmcloudsettings.h"
#include "lmshareclassfile.h"
#include "loopbackresponder.h"
#include "qmlwarningguard.h"
#include "webdavserver.h"

#include "qrreader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The share library against what really answers: a loopback responder for
// every failure, a file location and a real WebDAV server for whole shares,
// ending with the QR code read back from its picture.
class tst_LmShareClassFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void failuresComeAsTheirSignals_data();
    void failuresComeAsTheirSignals();
    void keyTravelsInAHeaderFromTheSetting();
    void plainHttpAwayFromThisMachineIsRefused();
    void wholeShareRoundTrip_data();
    void wholeShareRoundTrip();
    void leavingHalfwayRemovesTheHalfShare();
    void shareNamesStayInsideTheShares_data();
    void shareNamesStayInsideTheShares();

private:
    // Writes count 64×36 PNGs named export1.png, export2.png and so on into folder, each a
    // different hue, and returns their paths in that order.
    QStringList writePages(const QString &folder, int count);
    QTemporaryDir m_settings;
    const int waitMs = 15000;
};

namespace {
QString decodeQr(const QString &file)
{
    return readQrCode(QImage(file));
}

QJsonObject readJson(const QString &file)
{
    QFile f(file);
    // The open result is not checked: an unreadable file reads as an empty byte array, which
    // parses to an empty object.
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}
} // namespace

void tst_LmShareClassFile::initTestCase()
{
    QmlWarningGuard::install();
    // Test mode sends QStandardPaths locations to test-only directories, away from the user's own
    // files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // Both formats point at the temporary directory, so whichever QSettings format the library
    // uses stays out of the real user settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void tst_LmShareClassFile::init()
{
    // Runs before each test function, so a key or location set by one test never reaches the next.
    QSettings().remove(QStringLiteral("cloud"));
}

QStringList tst_LmShareClassFile::writePages(const QString &folder, int count)
{
    QStringList paths;
    for (int n = 1; n <= count; ++n) {
        QImage page(64, 36, QImage::Format_RGB32);
        // Hue steps of 60 degrees give each page its own colour, e.g. page 2 gets hue 120.
        page.fill(QColor::fromHsv(n * 60, 200, 220));
        const QString path = folder + QStringLiteral("/export%1.png").arg(n);
        page.save(path);
        paths << path;
    }
    return paths;
}

void tst_LmShareClassFile::failuresComeAsTheirSignals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("mark");

    // Each row pairs a server behaviour with the one signal it must raise; an empty mark leaves
    // the signal's text unchecked, since only slgHttpNetError carries one.
    QTest::newRow("refused") << "closed" << 0 << QByteArray() << QByteArray(SIGNAL(slgHttpConnectError())) << QString();
    QTest::newRow("timeout") << "silent" << 0 << QByteArray() << QByteArray(SIGNAL(slghttptimeout())) << QString();
    QTest::newRow("401") << "answer" << 401 << QByteArray("who are you") << QByteArray(SIGNAL(slgHttpAuthenticateError()))
                         << QString();
    QTest::newRow("403") << "answer" << 403 << QByteArray() << QByteArray(SIGNAL(slgHttpAuthenticateError())) << QString();
    QTest::newRow("500") << "answer" << 500 << QByteArray("oops") << QByteArray(SIGNAL(slgHttpNetError(QString)))
                         << "HTTP 500";
    // A 200 whose body does not parse as a share record is still a failure, reported as a net
    // error and not as "not shared".
    QTest::newRow("garbage") << "answer" << 200 << QByteArray("\x01\x02<html>not a record")
                             << QByteArray(SIGNAL(slgHttpNetError(QString))) << "unreadable share record";
}

void tst_LmShareClassFile::failuresComeAsTheirSignals()
{
    QFETCH(QString, server);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, signal);
    QFETCH(QString, mark);

    LoopbackResponder responder;
    QVERIFY(responder.listen());
    // behave returns the location to use; its "/dav/" path reappears below as the prefix of the
    // request target.
    const QUrl location = responder.behave(server, status, body, QStringLiteral("/dav/"));

    LmShareClassFile library(LmCloudSettings::applicationKey(), QStringLiteral("白板软件"));
    library.setLocation(location);
    // 400 ms keeps the silent-server row short, well inside the 15 s wait.
    library.setTransferTimeout(400);
    // The spy is built from the row's SIGNAL() string, so one test body covers signals with
    // different arguments.
    QSignalSpy expected(&library, signal.constData());
    QSignalSpy answered(&library, &LmShareClassFile::slgShareFileUpload);
    QSignalSpy netErrors(&library, &LmShareClassFile::slgHttpNetError);
    QSignalSpy connectErrors(&library, &LmShareClassFile::slgHttpConnectError);
    QSignalSpy timeouts(&library, &LmShareClassFile::slghttptimeout);
    QSignalSpy authErrors(&library, &LmShareClassFile::slgHttpAuthenticateError);

    library.onCheckFileIsUpload(QStringLiteral("lesson-1"));
    QVERIFY(expected.wait(waitMs));
    QCOMPARE(answered.count(), 0);
    // The four error spies together hold exactly one emission, so a failure is never reported
    // twice or as two kinds.
    QCOMPARE(netErrors.count() + connectErrors.count() + timeouts.count() + authErrors.count(), 1);
    if (!mark.isEmpty())
        QCOMPARE(expected.first().first().toString(), mark);
    // A closed port records no request; every other row must show one GET of the share's record
    // under the location's path, e.g. lesson-1 gives /dav/shares/lesson-1/record.json.
    if (server != QLatin1String("closed")) {
        QCOMPARE(responder.requests.size(), 1);
        QCOMPARE(responder.requests.first().method, QByteArray("GET"));
        QCOMPARE(responder.requests.first().target, QByteArray("/dav/shares/lesson-1/record.json"));
    }
}

void tst_LmShareClassFile::keyTravelsInAHeaderFromTheSetting()
{
    LoopbackResponder responder;
    QVERIFY(responder.listen());
    responder.answer(404, QByteArray());

    // Because init cleared the "cloud" group, the key starts out as the built-in one before the
    // test stores its own.
    QCOMPARE(LmCloudSettings::applicationKey(), QString::fromLatin1(LmCloudSettings::builtInApplicationKey));
    LmCloudSettings::setApplicationKey(QStringLiteral("a-key-of-this-site"));
    LmShareClassFile library(LmCloudSettings::applicationKey(), QStringLiteral("白板软件"));
    library.setLocation(responder.url());
    QSignalSpy answered(&library, &LmShareClassFile::slgShareFileUpload);
    library.onCheckFileIsUpload(QStringLiteral("lesson-2"));
    QVERIFY(answered.wait(waitMs));
    // A 404 for the record comes back as slgShareFileUpload with false, meaning not shared yet,
    // not as an error.
    QCOMPARE(answered.first().at(0).toBool(), false);

    const LoopbackResponder::Request request = responder.requests.value(0);
    QCOMPARE(request.headers.value("x-application-key"), QByteArray("a-key-of-this-site"));
    // The key travels in the x-application-key header only, never in the request target.
    QVERIFY(!request.target.contains("a-key-of-this-site"));
}

void tst_LmShareClassFile::plainHttpAwayFromThisMachineIsRefused()
{
    LmShareClassFile library(LmCloudSettings::applicationKey(), QStringLiteral("白板软件"));
    // The refusal arrives through slgHttpNetError with its own mark, not as a connection or
    // timeout signal.
    library.setLocation(QUrl(QStringLiteral("http://cloud.example.org/dav/")));
    QSignalSpy netErrors(&library, &LmShareClassFile::slgHttpNetError);
    library.onCheckFileIsUpload(QStringLiteral("lesson-3"));
    QVERIFY(netErrors.wait(waitMs));
    QCOMPARE(netErrors.first().first().toString(), QStringLiteral("location not allowed"));
}

void tst_LmShareClassFile::wholeShareRoundTrip_data()
{
    QTest::addColumn<bool>("webdav");
    QTest::newRow("file location") << false;
    QTest::newRow("rclone serve webdav") << true;
}

void tst_LmShareClassFile::wholeShareRoundTrip()
{
    QFETCH(bool, webdav);

    QTemporaryDir exported;
    QTemporaryDir served;
    QVERIFY(exported.isValid() && served.isValid());
    WebDavServer server;
    // The WebDAV row serves this same directory, so the checks on disk below hold for both rows.
    QUrl location = QUrl::fromLocalFile(served.path());
    if (webdav) {
        // If the server fails to start, its error output becomes the failure message.
        QVERIFY2(server.start(served.path(), waitMs), qPrintable(server.errorOutput()));
        location = server.url();
    }
    LmCloudSettings::setLocation(location);
    LmCloudSettings::setPublicBase(QUrl(QStringLiteral("https://lessons.example.org/class-7b/")));

    LmShareClassFile library(LmCloudSettings::applicationKey(), QStringLiteral("白板软件"));
    // The library takes its location from the settings when built, in the form asCollection gives.
    QCOMPARE(library.location(), LmCloudSettings::asCollection(location));
    const QString guid = QStringLiteral("7f1c2e9a-lesson");
    const QString link = QStringLiteral("https://lessons.example.org/class-7b/shares/7f1c2e9a-lesson/index.html");
    // The link is the public base, then "shares/", the guid and "index.html", whatever the storage
    // location is.
    QCOMPARE(library.shareLink(guid).toString(), link);

    QSignalSpy checked(&library, &LmShareClassFile::slgShareFileUpload);
    QSignalSpy progress(&library, &LmShareClassFile::slgsharefileProgress);
    QSignalSpy ready(&library, &LmShareClassFile::slgsharefileUploadReady);
    QSignalSpy code(&library, &LmShareClassFile::slgShareFileCodeUrl);
    QSignalSpy netErrors(&library, &LmShareClassFile::slgHttpNetError);

    // Not there yet.
    library.onSetCodePath(QStringLiteral("/home/t/Fractions lesson.vqz"));
    library.onCheckFileIsUpload(guid);
    QVERIFY(checked.wait(waitMs));
    QCOMPARE(checked.first().at(0).toBool(), false);

    QJsonObject file;
    file.insert(QStringLiteral("file_guid"), guid);
    // The stored title checked below, "Fractions lesson", is this path's base name without ".vqz";
    // the path itself must not be stored.
    file.insert(QStringLiteral("localfilePath"), QStringLiteral("/home/t/Fractions lesson.vqz"));
    file.insert(QStringLiteral("images"), QJsonArray::fromStringList(writePages(exported.path(), 3)));
    // Expects one slgsharefileProgress per page, (1,3), (2,3), (3,3), then slgsharefileUploadReady
    // with true and a record listing three pages.
    library.onUploadFileImages(file);
    // On timeout the first net error, if there is one, becomes the failure message.
    QVERIFY2(ready.wait(waitMs), qPrintable(netErrors.value(0).value(0).toString()));
    QCOMPARE(progress.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(progress.at(i).at(0).toInt(), i + 1);
        QCOMPARE(progress.at(i).at(1).toInt(), 3);
    }
    QCOMPARE(ready.first().at(0).toBool(), true);
    const QJsonObject record = ready.first().at(1).toJsonObject();
    QCOMPARE(record.value(QStringLiteral("localfilePath")).toString(), QStringLiteral("/home/t/Fractions lesson.vqz"));
    QCOMPARE(record.value(QStringLiteral("pages")).toArray().size(), 3);

    // Writing the record leads to slgShareFileCodeUrl, a local file URL of the QR picture.
    library.onUploadFileInfoDB(record);
    QVERIFY2(code.wait(waitMs), qPrintable(netErrors.value(0).value(0).toString()));
    const QUrl codeUrl(code.first().first().toString());
    QVERIFY(codeUrl.isLocalFile());
    QCOMPARE(decodeQr(codeUrl.toLocalFile()), link);

    // What the server holds: the pages, a page showing them, the record;
    // no local path leaves the machine.
    const QDir share(served.filePath(QStringLiteral("shares/7f1c2e9a-lesson")));
    // The export1.png… files are stored as page1.png…, next to an index.html and record.json.
    for (const char *name : {"page1.png", "page2.png", "page3.png", "index.html", "record.json"})
        QVERIFY2(share.exists(QString::fromLatin1(name)), name);
    QCOMPARE(QImage(share.filePath(QStringLiteral("page2.png"))).size(), QSize(64, 36));
    const QJsonObject stored = readJson(share.filePath(QStringLiteral("record.json")));
    QCOMPARE(stored.value(QStringLiteral("title")).toString(), QStringLiteral("Fractions lesson"));
    // Fields that only make sense on this machine, the local path and the list of local image
    // paths, are absent from the stored record.
    QVERIFY(!stored.contains(QStringLiteral("localfilePath")));
    QVERIFY(!stored.contains(QStringLiteral("images")));
    QFile index(share.filePath(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QByteArray html = index.readAll();
    QVERIFY(html.contains("<img src=\"page1.png\"") && html.contains("<img src=\"page3.png\""));

    // Shared before: straight to the code.
    checked.clear();
    // A second check of the same guid finds the record and answers true, with the QR picture's URL
    // as the third argument.
    library.onCheckFileIsUpload(guid);
    QVERIFY(checked.wait(waitMs));
    QCOMPARE(checked.first().at(0).toBool(), true);
    QCOMPARE(decodeQr(QUrl(checked.first().at(2).toString()).toLocalFile()), link);
    // Not one net error over the whole round trip.
    QCOMPARE(netErrors.count(), 0);
}

void tst_LmShareClassFile::leavingHalfwayRemovesTheHalfShare()
{
    QTemporaryDir exported;
    QTemporaryDir served;
    LmShareClassFile library(LmCloudSettings::applicationKey(), QStringLiteral("白板软件"));
    library.setLocation(QUrl::fromLocalFile(served.path()));
    QSignalSpy ready(&library, &LmShareClassFile::slgsharefileUploadReady);
    QJsonObject file;
    file.insert(QStringLiteral("file_guid"), QStringLiteral("half"));
    file.insert(QStringLiteral("images"), QJsonArray::fromStringList(writePages(exported.path(), 2)));
    library.onUploadFileImages(file);
    // Pages are uploaded but onUploadFileInfoDB is never called, leaving a share without its
    // record.
    QVERIFY(ready.wait(waitMs));
    QVERIFY(QDir(served.filePath(QStringLiteral("shares/half"))).exists(QStringLiteral("page2.png")));

    // The check retries, since the removal need not have finished when onDeleteWork returns.
    library.onDeleteWork();
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(served.filePath(QStringLiteral("shares/half"))).exists(), waitMs);
}

void tst_LmShareClassFile::shareNamesStayInsideTheShares_data()
{
    QTest::addColumn<QString>("guid");
    QTest::addColumn<bool>("kept");
    QTest::newRow("plain") << "3b8e-Lesson_01" << true;
    // Names with "..", with slashes, or with nothing at all are all replaced.
    QTest::newRow("climbing out") << "../../etc" << false;
    QTest::newRow("slashes") << "a/b" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_LmShareClassFile::shareNamesStayInsideTheShares()
{
    QFETCH(QString, guid);
    QFETCH(bool, kept);
    const QString name = LmShareClassFile::shareName(guid);
    if (kept) {
        QCOMPARE(name, guid);
    } else {
        // A replaced name is 32 lowercase hex digits, so it cannot climb out of "shares/" or split
        // into folders.
        QCOMPARE(name.size(), 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(name).hasMatch());
    }
}

QTEST_MAIN(tst_LmShareClassFile)
#include "tst_lmshareclassfile.moc"
