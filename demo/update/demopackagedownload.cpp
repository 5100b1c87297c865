/*
 * Downloads a package into a temporary file in the staging folder and moves it into place only
 * when its hash matches. `start` checks the checksum text and the address, creates the folder and
 * the temporary file, then hands the file to a DemoTransfer with a size cap. The transfer's
 * finished signal runs `downloaded`, which compares the hash, renames the file to `stagedPath` and
 * emits `staged`. Every failure goes through `refuse`, which cancels and emits `refused`. Failures
 * found in `start` itself are posted with a zero timer, so the answer always comes after `start`
 * returns.
 */
#include "demopackagedownload.h"

#include "demofeedrules.h"
#include "demotransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

DemoPackageDownload::DemoPackageDownload(const QString &stagingDirectory, QObject *parent)
    : QObject(parent)
    , m_stagingDirectory(stagingDirectory)
    , m_network(new QNetworkAccessManager(this))
    , m_timeout(DemoFeedRules::packageTimeout)
{
}

DemoPackageDownload::~DemoPackageDownload()
{
    // Aborts any running transfer and deletes an unstaged temporary file.
    cancel();
}

void DemoPackageDownload::setTimeout(int milliseconds)
{
    m_timeout = milliseconds;
}

QString DemoPackageDownload::stagedPath(const QJsonObject &checkResult) const
{
    // Names from the feed become one plain path component each.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString version = checkResult.value(QStringLiteral("Version")).toString();
    version.replace(unsafe, QStringLiteral("_"));
    QString name = QFileInfo(QUrl(checkResult.value(QStringLiteral("packageUrl")).toString()).path()).fileName();
    name.replace(unsafe, QStringLiteral("_"));
    // An empty or dot-led part gets a prefix: "" becomes "version" and ".hidden" becomes
    // "package.hidden".
    if (version.isEmpty() || version.startsWith(QLatin1Char('.')))
        version.prepend(QStringLiteral("version"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("package"));
    // For example <staging>/2.0/setup.zip.
    return QDir(m_stagingDirectory).filePath(version + QLatin1Char('/') + name);
}

void DemoPackageDownload::start(const QJsonObject &checkResult)
{
    // A new start drops any earlier download first.
    cancel();
    m_result = checkResult;
    // Requires exactly 64 hex digits after lowering the case, so an upper-case checksum from the
    // feed is accepted.
    static const QRegularExpression hex64(QStringLiteral("^[0-9a-f]{64}$"));
    const QString expected = checkResult.value(QStringLiteral("sha256")).toString().toLower();
    const QUrl url(checkResult.value(QStringLiteral("packageUrl")).toString());
    // Decided before any byte is fetched; reported like any later refusal.
    QString problem;
    if (!hex64.match(expected).hasMatch())
        problem = tr("The update names no valid SHA-256 checksum; nothing was downloaded.");
    else if (!DemoFeedRules::isAllowedUrl(url))
        problem = tr("The package address “%1” is not a safe one; nothing was downloaded.").arg(url.toDisplayString());
    if (!problem.isEmpty()) {
        // Posted with a zero-delay timer, so `refused` arrives after start returns, just as a
        // network failure would.
        QTimer::singleShot(0, this, [this, problem] { refuse(problem); });
        return;
    }

    if (!QDir().mkpath(m_stagingDirectory)) {
        QTimer::singleShot(0, this, [this] { refuse(tr("Cannot create the folder %1.").arg(m_stagingDirectory)); });
        return;
    }
    // QTemporaryFile replaces the XXXXXX with a unique part; the file deletes itself unless
    // `downloaded` turns auto-remove off.
    m_file = new QTemporaryFile(QDir(m_stagingDirectory).filePath(QStringLiteral("download-XXXXXX.part")), this);
    if (!m_file->open()) {
        const QString message = tr("Cannot write the download: %1").arg(m_file->errorString());
        QTimer::singleShot(0, this, [this, message] { refuse(message); });
        return;
    }
    // A positive announced size tightens the cap: an announced 3000000 caps the transfer at
    // 3000000 bytes. A size of zero, a missing size or a negative one falls back to the 512 MiB
    // maximum, and any announcement above that maximum is held to it.
    const double announced = checkResult.value(QStringLiteral("size")).toDouble();
    const qint64 cap = announced > 0 ? qMin(qint64(announced), DemoFeedRules::maximumPackageSize)
                                     : DemoFeedRules::maximumPackageSize;
    m_transfer = new DemoTransfer(m_network, this);
    connect(m_transfer, &DemoTransfer::progress, this, &DemoPackageDownload::progress);
    connect(m_transfer, &DemoTransfer::finished, this, &DemoPackageDownload::downloaded);
    connect(m_transfer, &DemoTransfer::failed, this, [this](const QString &message) {
        refuse(tr("The package could not be downloaded: %1").arg(message));
    });
    m_transfer->start(url, cap, m_timeout, m_file);
}

void DemoPackageDownload::downloaded()
{
    const QString expected = m_result.value(QStringLiteral("sha256")).toString().toLower();
    // Both sides are lower-case hex.
    if (m_transfer->sha256() != expected) {
        refuse(tr("The downloaded package does not match its SHA-256 checksum; it was refused and not staged."));
        return;
    }
    const QString target = stagedPath(m_result);
    QDir().mkpath(QFileInfo(target).path());
    // Auto-remove is turned off before the QTemporaryFile object is deleted, so the bytes survive
    // for the rename.
    m_file->setAutoRemove(false);
    const QString downloadedFile = m_file->fileName();
    const bool written = m_file->flush();
    m_file->close();
    delete m_file;
    m_file = nullptr;
    // An older file at the target is removed first, because QFile::rename does not overwrite.
    QFile::remove(target);
    if (!written || !QFile::rename(downloadedFile, target)) {
        // With auto-remove off, the downloaded bytes have to be removed by hand on failure.
        QFile::remove(downloadedFile);
        refuse(tr("Cannot stage the package as %1.").arg(target));
        return;
    }
    // Staged for the installer to read, never to run from here.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // deleteLater, because this runs inside the transfer's own finished signal.
    m_transfer->deleteLater();
    m_transfer = nullptr;
    Q_EMIT staged(target);
}

void DemoPackageDownload::refuse(const QString &message)
{
    // Cancelling before emitting means a slot that starts a new download begins from a cleared
    // state.
    cancel();
    Q_EMIT refused(message);
}

void DemoPackageDownload::cancel()
{
    if (m_transfer) {
        m_transfer->abort();
        m_transfer->deleteLater();
        m_transfer = nullptr;
    }
    // A download not staged is removed with its temporary file.
    delete m_file;
    m_file = nullptr;
}
