/*
 * Runs the demo updater window against a LoopbackResponder on this machine. Each download row
 * builds a check result that points at a responder path or a full address, clicks download and
 * waits for exactly one refused or staged signal. A malformed or missing SHA-256, or a plain http
 * address elsewhere, is refused before any request; a staged package lands in a folder named after
 * the version, with the bytes served and no execute bits, while every refusal leaves the staging
 * folder empty. Another test checks that readCheckResult deletes the hand-over file whether or not
 * it parses.
 */
#include "demopackagedownload.h"
#include "demoupdaterwindow.h"
#include "loopbackresponder.h"
#include "qmlwarningguard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The only bytes the responder serves as a package; their digest is the checksum the right rows
// carry.
const QByteArray package = "Quillspan 6.1.0 package bytes\n";

QString sha256(const QByteArray &bytes)
{
    // Lower-case hex, 64 characters, as QByteArray::toHex writes it.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QStringList filesIn(const QString &dir)
{
    QStringList files;
    // Every file under dir, hidden ones included, as paths relative to dir with forward slashes,
    // so a staged package reads as folder/name.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    return files;
}

} // namespace

// The demo's updater: shows what a check found, downloads the package it
// names, and stages it only when its SHA-256 is the feed's.
class tst_DemoUpdaterWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void downloadAndStage_data();
    void downloadAndStage();
    void upToDate();
    void readsTheHandOverOnce_data();
    void readsTheHandOverOnce();

private:
    // One server for all tests, started in initTestCase; request counts pile up across rows, so
    // rows compare counts before and after.
    LoopbackResponder m_responder;
};

void tst_DemoUpdaterWindow::initTestCase()
{
    QmlWarningGuard::install();
    QVERIFY(m_responder.listen());
    // A path the test did not set up is not there.
    m_responder.answer(404, "not here");
    // Two paths are set up: the package itself, and one answering with a server error.
    m_responder.answer(QStringLiteral("/pkg/quillspan-6.1.0.pkg"), {200, package});
    m_responder.answer(QStringLiteral("/pkg/failing.pkg"), {500, "no"});
}

void tst_DemoUpdaterWindow::downloadAndStage_data()
{
    QTest::addColumn<QString>("packageUrl");   // a path on the responder, or a whole address
    QTest::addColumn<QString>("checksum");
    QTest::addColumn<bool>("staged");
    QTest::addColumn<QString>("message");      // part of the status line
    QTest::addColumn<bool>("fetched");         // whether the responder was asked

    const QString right = sha256(package);
    QString wrong = right;
    // Changes only the first hex digit, 0 to 1 and anything else to 0, so the wrong digest keeps
    // the right length and form but never matches.
    wrong[0] = wrong.at(0) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QTest::newRow("checksum matches") << "/pkg/quillspan-6.1.0.pkg" << right << true << "Checksum verified" << true;
    // Upper-case hex of the right digest is accepted as well.
    QTest::newRow("upper-case checksum") << "/pkg/quillspan-6.1.0.pkg" << right.toUpper() << true << "Checksum verified" << true;
    QTest::newRow("checksum differs") << "/pkg/quillspan-6.1.0.pkg" << wrong << false << "does not match" << true;
    QTest::newRow("no checksum") << "/pkg/quillspan-6.1.0.pkg" << "" << false << "no valid SHA-256" << false;
    // 40 of the 64 digits is refused like a missing checksum, before any request.
    QTest::newRow("short checksum") << "/pkg/quillspan-6.1.0.pkg" << right.left(40) << false << "no valid SHA-256" << false;
    QTest::newRow("server error") << "/pkg/failing.pkg" << right << false << "could not be downloaded" << true;
    QTest::newRow("plain http elsewhere") << "http://updates.quillspan.invalid/p.pkg" << right << false << "not a safe" << false;
}

void tst_DemoUpdaterWindow::downloadAndStage()
{
    QFETCH(QString, packageUrl);
    QFETCH(QString, checksum);
    QFETCH(bool, staged);
    QFETCH(QString, message);
    QFETCH(bool, fetched);

    QTemporaryDir staging;
    QVERIFY(staging.isValid());
    // Rows starting with a slash are resolved on the responder; the others are used whole.
    const QUrl url = packageUrl.startsWith(QLatin1Char('/')) ? m_responder.url(packageUrl) : QUrl(packageUrl);
    // Counted before the click, as the responder keeps counting across rows.
    const int askedBefore = m_responder.requestsFor(url.path());
    // A check result as the update service answers it: version, installed version, log, package
    // address, digest and size.
    const QJsonObject result{{QStringLiteral("bUpdate"), true},
                             {QStringLiteral("Version"), QStringLiteral("6.1.0.20261201")},
                             {QStringLiteral("installedVersion"), QStringLiteral("6.0.2.20261020")},
                             {QStringLiteral("Log"), QStringLiteral("Pages reorder by keyboard")},
                             {QStringLiteral("packageUrl"), url.toString()},
                             {QStringLiteral("sha256"), checksum},
                             {QStringLiteral("size"), package.size()}};
    DemoUpdaterWindow window(result, staging.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.downloadButton()->isVisible());
    QSignalSpy done(window.download(), &DemoPackageDownload::refused);
    QSignalSpy stagedSpy(window.download(), &DemoPackageDownload::staged);
    QTest::mouseClick(window.downloadButton(), Qt::LeftButton);
    // refused and staged are the two outcomes, and together they fire exactly once.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() + stagedSpy.count() == 1, 10000);

    QVERIFY2(window.statusText().contains(message), qPrintable(window.statusText()));
    // fetched says whether the responder saw a new request for this path.
    QCOMPARE(m_responder.requestsFor(url.path()) > askedBefore, fetched);
    const QStringList files = filesIn(staging.path());
    if (!staged) {
        // Nothing is left behind, not even the partial download.
        QCOMPARE(files, QStringList());
        QVERIFY(window.downloadButton()->isEnabled());
        return;
    }
    // Staged in a folder named after the result's full Version, keeping the file name from the
    // package URL.
    QCOMPARE(files, QStringList{QStringLiteral("6.1.0.20261201/quillspan-6.1.0.pkg")});
    const QString path = QDir(staging.path()).filePath(files.first());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), package);
    // Staged, never made runnable.
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther),
             QFileDevice::Permissions());
}

// With bUpdate false the download button stays hidden and a label reports the installed version as
// up to date.
void tst_DemoUpdaterWindow::upToDate()
{
    QTemporaryDir staging;
    DemoUpdaterWindow window({{QStringLiteral("bUpdate"), false}, {QStringLiteral("installedVersion"), QStringLiteral("6.0.2")}},
                             staging.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.downloadButton()->isVisible());
    bool saysUpToDate = false;
    for (QLabel *label : window.findChildren<QLabel *>())
        saysUpToDate = saysUpToDate || label->text().contains(QLatin1String("6.0.2 is up to date"));
    QVERIFY(saysUpToDate);
}

void tst_DemoUpdaterWindow::readsTheHandOverOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::newRow("a result") << QByteArray("{\"Version\": \"6.1.0\"}") << true;
    QTest::newRow("garbage") << QByteArray("not json") << false;
    QTest::newRow("an array") << QByteArray("[1, 2]") << false;
    // One MiB of spaces plus ten bytes, refused on size; the other failing rows are text that is
    // not a JSON object.
    QTest::newRow("oversized") << QByteArray(1024 * 1024 + 10, ' ') << false;
}

// readCheckResult removes the file whether or not it could use it, so a second read reports an
// error.
void tst_DemoUpdaterWindow::readsTheHandOverOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("result.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString error;
    const QJsonObject result = DemoUpdaterWindow::readCheckResult(path, &error);
    // An empty error means the content was accepted.
    QCOMPARE(error.isEmpty(), readable);
    if (readable)
        QCOMPARE(result.value(QStringLiteral("Version")).toString(), QStringLiteral("6.1.0"));
    QVERIFY(!QFile::exists(path));
    // A second read finds nothing.
    DemoUpdaterWindow::readCheckResult(path, &error);
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(tst_DemoUpdaterWindow)
#include "tst_demoupdaterwindow.moc"
