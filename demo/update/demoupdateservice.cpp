/*
 * Fetches the update feed through a DemoTransfer, turns it into a check result, and can hand that
 * result to a separate updater process. checkVersion queues fetch onto the service's own thread
 * with handOn true, while lookUp calls fetch directly with handOn false. That flag alone decides
 * whether the answer goes out on sigAllVersionCheckResult and signalError or on lookedUp and
 * lookUpFailed. m_transfer holds one transfer at a time, and answer reads that transfer's data and
 * final address. While offline, the fetched address is a closed loopback port, so the check fails
 * along the same path as a missing network.
 */
#include "demoupdateservice.h"

#include "demofeedrules.h"
#include "demotransfer.h"
#include "mainmenuhelps.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QVersionNumber>

namespace {

// A port on this machine that nothing listens on.
quint16 closedLoopbackPort()
{
    // Listening on port 0 lets the system pick a free port, and closing it again leaves a port
    // nothing is bound to. If listening fails, the fixed port 9 is returned instead.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 9;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

DemoUpdateService::DemoUpdateService(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_feedUrl(shippedFeedUrl())
    , m_timeout(DemoFeedRules::feedTimeout)
    , m_updaterProgram(shippedUpdaterProgram())
{
    // Registering ErrorInfo by name lets signalError carry it across queued connections, such as
    // to a receiver on another thread.
    qRegisterMetaType<ErrorInfo>("ErrorInfo");
}

DemoUpdateService::~DemoUpdateService() = default;

QObject *DemoUpdateService::getObject() { return this; }

QUrl DemoUpdateService::shippedFeedUrl()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/update/feed.json"));
}

QString DemoUpdateService::shippedUpdaterProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(MainMenuHelps::updaterProgram());
}

void DemoUpdateService::setFeedUrl(const QUrl &url) { m_feedUrl = url; }
void DemoUpdateService::setOffline(bool offline) { m_offline = offline; }
bool DemoUpdateService::isOffline() const { return m_offline; }
void DemoUpdateService::setLanguage(const QString &code) { m_language = code; }
void DemoUpdateService::setTimeout(int milliseconds) { m_timeout = milliseconds; }
void DemoUpdateService::setUpdaterProgram(const QString &path) { m_updaterProgram = path; }
QString DemoUpdateService::updaterProgram() const { return m_updaterProgram; }

QUrl DemoUpdateService::feedUrl() const
{
    if (!m_offline)
        return m_feedUrl;
    return QUrl(QStringLiteral("http://127.0.0.1:%1/feed.json").arg(closedLoopbackPort()));
}

QString DemoUpdateService::installedVersion() const
{
    // The version file is chosen by m_language. A missing key gives an empty string, which
    // QVersionNumber reads as a null version, so any valid feed version then compares as newer.
    QSettings file(MainMenuHelps::versionFile(m_language), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    return file.value(QStringLiteral("versionInformation/version")).toString();
}

void DemoUpdateService::checkVersion(QJsonObject params)
{
    // The about box's worker may ask from its own thread; the network
    // lives on this one.
    QMetaObject::invokeMethod(this, [this, params] { fetch(params, true); }, Qt::QueuedConnection);
}

void DemoUpdateService::lookUp()
{
    // Runs on the calling thread and has no request to echo back.
    fetch({}, false);
}

void DemoUpdateService::fetch(const QJsonObject &request, bool handOn)
{
    // A newer check replaces one still under way.
    if (m_transfer) {
        m_transfer->abort();
        m_transfer->deleteLater();
    }
    // The transfer is parented to the service and shares its network manager. The lambdas capture
    // request and handOn by value, so each answer matches the check that started it.
    m_transfer = new DemoTransfer(m_network, this);
    DemoTransfer *transfer = m_transfer;
    connect(transfer, &DemoTransfer::finished, this, [this, request, handOn] { answer(request, handOn); });
    connect(transfer, &DemoTransfer::failed, this, [this, handOn](const QString &message) { failWith(message, handOn); });
    // The download is capped at DemoFeedRules::maximumFeedSize and ends after m_timeout, which is
    // the DemoFeedRules default unless setTimeout changed it.
    transfer->start(feedUrl(), DemoFeedRules::maximumFeedSize, m_timeout);
}

void DemoUpdateService::answer(const QJsonObject &request, bool handOn)
{
    QJsonParseError error{};
    // Object, version and package are read before the error test; after a parse failure they come
    // out empty, and the test below rejects them.
    const QJsonDocument feed = QJsonDocument::fromJson(m_transfer->data(), &error);
    const QJsonObject root = feed.object();
    const QString version = root.value(QStringLiteral("version")).toString();
    const QJsonObject package = root.value(QStringLiteral("package")).toObject();
    // The feed must be a JSON object whose version parses, e.g. "6.1.0.20261201". A missing
    // package is not rejected here and leaves the package fields empty or 0.
    if (error.error != QJsonParseError::NoError || !feed.isObject() || QVersionNumber::fromString(version).isNull()) {
        failWith(tr("The update feed is not readable."), handOn);
        return;
    }
    const QString installed = installedVersion();
    const bool newer = QVersionNumber::compare(QVersionNumber::fromString(version), QVersionNumber::fromString(installed)) > 0;
    const QString packagePath = package.value(QStringLiteral("url")).toString();
    const QUrl packageUrl = packagePath.isEmpty() ? QUrl() : m_transfer->finalUrl().resolved(QUrl(packagePath));

    // The hash is lower-cased. Size is read as a JSON number into a double and is 0 when absent.
    QJsonObject result{
        {QStringLiteral("bUpdate"), newer},
        {QStringLiteral("Version"), version},
        {QStringLiteral("Log"), root.value(QStringLiteral("log")).toString()},
        {QStringLiteral("installedVersion"), installed},
        {QStringLiteral("packageUrl"), packageUrl.toString()},
        {QStringLiteral("sha256"), package.value(QStringLiteral("sha256")).toString().toLower()},
        {QStringLiteral("size"), package.value(QStringLiteral("size")).toDouble()},
        {QStringLiteral("feedUrl"), m_transfer->finalUrl().toString()},
    };
    // The caller's params are echoed under "request" only when non-empty, so lookUp results never
    // carry it.
    if (!request.isEmpty())
        result.insert(QStringLiteral("request"), request);
    if (handOn)
        Q_EMIT sigAllVersionCheckResult(result);
    else
        Q_EMIT lookedUp(result);
}

void DemoUpdateService::failWith(const QString &message, bool handOn)
{
    if (handOn)
        Q_EMIT signalError(ErrorInfo{networkError, message});
    else
        Q_EMIT lookUpFailed(message);
}

void DemoUpdateService::launchUpdater(QJsonObject checkResult)
{
    // The result goes in a file only its owner reads; its path is all the
    // command line carries, and no shell reads that.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("quillspan-update-XXXXXX.json")));
    // The file outlives this object, so the updater can read it. Here it is removed only when the
    // start fails.
    file.setAutoRemove(false);
    if (!file.open()) {
        Q_EMIT updaterLaunched(false, tr("Could not hand the update to the updater: %1").arg(file.errorString()));
        return;
    }
    // Permissions are narrowed to the owner before the result is written into the file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(checkResult).toJson(QJsonDocument::Compact));
    file.close();

    // The updater runs on its own, detached from this process. Arguments go as a list, so the file
    // path needs no quoting.
    if (!QProcess::startDetached(m_updaterProgram, {QStringLiteral("--check-result"), file.fileName()})) {
        QFile::remove(file.fileName());
        Q_EMIT updaterLaunched(false, tr("The updater could not be started."));
        return;
    }
    Q_EMIT updaterLaunched(true, tr("The updater has started."));
}
