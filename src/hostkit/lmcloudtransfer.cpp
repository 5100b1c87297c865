/*
 * Sends each cloud request through one shared QNetworkAccessManager, or works directly on the file
 * system for folder operations on a file location, and hands every outcome to its handler as a
 * Result. send() checks the URL, adds the key header and the timeout, and arms the size cap and
 * the redirect check. watch() files the reply in m_pending against its handler, and resultOf()
 * turns the finished reply into a Result. Local answers go through finishLocal(), so they arrive
 * queued just like network ones.
 */
#include "lmcloudtransfer.h"

#include "lmcloudsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {
const char *const abortedProperty = "lmAbortedByUs";
// These are set on a reply just before abort(), so that resultOf() reports a size or redirect
// refusal instead of the cancellation that abort() leaves as the reply's error.
const char *const tooLargeProperty = "lmTooLarge";
const char *const redirectRefusedProperty = "lmRedirectRefused";

// One manager for every transfer of the thread: a request without a
// handler finishes even after the object that sent it is gone.
QNetworkAccessManager *sharedManager()
{
    // QPointer becomes null if the manager is deleted, so a later call creates a new one; its
    // parent is the application object, not any transfer.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

bool redirectAllowed(const QUrl &from, const QUrl &to)
{
    if (!LmCloudSettings::isAllowed(to))
        return false;
    // https to http is refused even on the same host, since the key header would then travel in
    // clear.
    if (from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"))
        return false;
    // The key travels in a header: it goes to no other host.
    return from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && from.port() == to.port();
}
} // namespace

// The location is fixed as a collection and the key is kept as UTF-8 bytes for the header; the
// timeout starts from the settings and applies to requests sent after any change.
LmCloudTransfer::LmCloudTransfer(const QUrl &location, const QString &applicationKey, QObject *parent)
    : QObject(parent)
    , m_location(LmCloudSettings::asCollection(location))
    , m_key(applicationKey.toUtf8())
    , m_timeout(LmCloudSettings::transferTimeout())
{
}

LmCloudTransfer::~LmCloudTransfer()
{
    // abortAll() disconnects every pending reply from this object before aborting it, so no
    // handler runs against a destroyed transfer.
    abortAll();
}

QUrl LmCloudTransfer::location() const { return m_location; }
void LmCloudTransfer::setTransferTimeout(int milliseconds) { m_timeout = milliseconds; }
int LmCloudTransfer::transferTimeout() const { return m_timeout; }
void LmCloudTransfer::setMaxReplySize(qint64 bytes) { m_maxReplySize = bytes; }
// Counts only requests sent with a handler; handler-less requests and queued local answers are not
// in m_pending.
int LmCloudTransfer::pendingCount() const { return m_pending.size(); }

bool LmCloudTransfer::isFileLocation() const
{
    return m_location.isLocalFile();
}

// Setting the path on an empty QUrl keeps `path` a relative reference, so resolving it against the
// slash-ended location places it inside: ".../cloud/" with "feedback/a.json" gives
// ".../cloud/feedback/a.json".
QUrl LmCloudTransfer::urlOf(const QString &path) const
{
    QUrl relative;
    relative.setPath(path);
    return m_location.resolved(relative);
}

void LmCloudTransfer::get(const QString &path, Handler handler)
{
    // send() returns null only for a URL that isAllowed() refuses; the handler still gets a Failed
    // answer, queued.
    if (QNetworkReply *reply = send("GET", urlOf(path), {}, {}))
        watch(reply, std::move(handler), false);
    else
        finishLocal({Result::Failed, 0, {}, QStringLiteral("location not allowed")}, std::move(handler));
}

void LmCloudTransfer::put(const QString &path, const QByteArray &data, const QByteArray &contentType, Handler handler)
{
    if (QNetworkReply *reply = send("PUT", urlOf(path), data, contentType))
        watch(reply, std::move(handler), false);
    else
        finishLocal({Result::Failed, 0, {}, QStringLiteral("location not allowed")}, std::move(handler));
}

void LmCloudTransfer::makeCollection(const QString &path, Handler handler)
{
    // mkpath also succeeds when the folder already exists, which matches the rule that an existing
    // collection counts as made.
    if (isFileLocation()) {
        const bool made = QDir().mkpath(urlOf(path).toLocalFile());
        finishLocal(made ? Result{Result::Ok, 0, {}, {}} : Result{Result::Failed, 0, {}, QStringLiteral("cannot make the folder")},
                    std::move(handler));
        return;
    }
    // The reply is marked as a collection request, so a 405 status is read as a collection that
    // already exists.
    if (QNetworkReply *reply = send("MKCOL", urlOf(path), {}, {}))
        watch(reply, std::move(handler), true);
    else
        finishLocal({Result::Failed, 0, {}, QStringLiteral("location not allowed")}, std::move(handler));
}

void LmCloudTransfer::makeCollections(const QStringList &paths, Handler handler)
{
    // An empty list ends the chain with a queued Ok; a complete run finishes here too.
    if (paths.isEmpty()) {
        finishLocal({Result::Ok, 0, {}, {}}, std::move(handler));
        return;
    }
    // Each step makes one collection and, on success, recurses with the rest: ["a/", "a/b/"] makes
    // "a/", then "a/b/", then answers Ok, so a parent is always made before its child.
    const QStringList rest = paths.mid(1);
    makeCollection(paths.first(), [this, rest, handler](const Result &result) {
        // The first failure reaches the caller unchanged and the remaining paths are never tried;
        // with a null handler the failure is dropped.
        if (!result.ok()) {
            if (handler)
                handler(result);
            return;
        }
        makeCollections(rest, handler);
    });
}

void LmCloudTransfer::remove(const QString &path, Handler handler)
{
    // For a file location the removal is done directly: a missing path gives NotFound, a folder is
    // removed together with everything in it, and any failure gives Failed.
    if (isFileLocation()) {
        const QFileInfo info(urlOf(path).toLocalFile());
        Result result{Result::Ok, 0, {}, {}};
        if (!info.exists())
            result = {Result::NotFound, 0, {}, {}};
        else if (info.isDir() ? !QDir(info.filePath()).removeRecursively() : !QFile::remove(info.filePath()))
            result = {Result::Failed, 0, {}, QStringLiteral("cannot remove")};
        finishLocal(result, std::move(handler));
        return;
    }
    if (QNetworkReply *reply = send("DELETE", urlOf(path), {}, {}))
        watch(reply, std::move(handler), false);
    else
        finishLocal({Result::Failed, 0, {}, QStringLiteral("location not allowed")}, std::move(handler));
}

void LmCloudTransfer::abortAll()
{
    // The keys are copied and m_pending is emptied before any abort, so nothing triggered below
    // can find a handler for these replies.
    const auto replies = m_pending.keys();
    m_pending.clear();
    for (QNetworkReply *reply : replies) {
        reply->setProperty(abortedProperty, true);
        // Disconnecting from this object keeps the finished signal that abort() raises from
        // reaching watch()'s lambda; connections whose context is the reply itself stay in place.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QNetworkReply *LmCloudTransfer::send(const QByteArray &verb, const QUrl &url, const QByteArray &data,
                                     const QByteArray &contentType)
{
    // A refused URL sends nothing; every caller turns the null into a Failed result.
    if (!LmCloudSettings::isAllowed(url))
        return nullptr;
    QNetworkRequest request(url);
    request.setRawHeader(LmCloudSettings::keyHeader, m_key);
    request.setTransferTimeout(m_timeout);
    // With this policy Qt follows a redirect only after redirectAllowed() is emitted on the reply;
    // the redirected handler below either emits it or aborts the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // AlwaysNetwork bypasses the cache, so every read goes to the location itself.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    QNetworkAccessManager *manager = sharedManager();
    QNetworkReply *reply = nullptr;
    // GET and PUT have their own calls; MKCOL, DELETE and any other verb go through
    // sendCustomRequest, with `data` as the body.
    if (verb == "GET")
        reply = manager->get(request);
    else if (verb == "PUT")
        reply = manager->put(request, data);
    else
        reply = manager->sendCustomRequest(request, verb, data);

    // The cap is copied at send time. Both the bytes received and a declared total are checked, so
    // with the 16 MiB default a declared 20 MiB total is refused before the body arrives.
    const qint64 cap = m_maxReplySize;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        if (received > cap || total > cap) {
            reply->setProperty(tooLargeProperty, true);
            reply->abort();
        }
    });
    // The target may be relative, so it is resolved against the request URL before the check;
    // "/other/" keeps the same host and port and passes.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, url](const QUrl &target) {
        if (redirectAllowed(url, url.resolved(target))) {
            Q_EMIT reply->redirectAllowed();
        } else {
            reply->setProperty(redirectRefusedProperty, true);
            reply->abort();
        }
    });
    return reply;
}

void LmCloudTransfer::watch(QNetworkReply *reply, Handler handler, bool collection)
{
    // Without a handler the reply depends on nothing but itself: it deletes itself when it
    // finishes, even after this object is gone, and since it is not in m_pending, abortAll()
    // leaves it alone.
    if (!handler) {
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return;
    }
    m_pending.insert(reply, std::move(handler));
    connect(reply, &QNetworkReply::finished, this, [this, reply, collection] {
        // take() removes the entry before the handler runs, so a handler that sends new requests
        // or calls abortAll() never sees this reply. deleteLater() keeps the reply readable for
        // resultOf() until control returns to the event loop.
        const Handler h = m_pending.take(reply);
        reply->deleteLater();
        if (h)
            h(resultOf(reply, collection));
    });
}

void LmCloudTransfer::finishLocal(Result result, Handler handler)
{
    // A null handler means nothing is waiting, so nothing is queued. Using this object as the
    // context drops the queued call if the transfer is destroyed first.
    if (!handler)
        return;
    // Answers come later, as from the network, whatever the location.
    QMetaObject::invokeMethod(
        this, [handler, result] { handler(result); }, Qt::QueuedConnection);
}

LmCloudTransfer::Result LmCloudTransfer::resultOf(QNetworkReply *reply, bool collection) const
{
    // Result starts as Failed with an empty mark; each branch below sets only what differs from
    // that.
    Result result;
    // The status is 0 when no HTTP reply came, which covers file URLs and connection failures
    // alike.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->property(tooLargeProperty).toBool()) {
        result.mark = QStringLiteral("reply too large");
        return result;
    }
    if (reply->property(redirectRefusedProperty).toBool()) {
        result.mark = QStringLiteral("redirect refused");
        return result;
    }

    // With no status, the reply's error decides: a file that was read or written without error is
    // Ok, a missing file is NotFound, and network errors map to ConnectFailed or TimedOut.
    if (result.status == 0) {
        switch (reply->error()) {
        case QNetworkReply::NoError:
            result.outcome = Result::Ok;
            // read() is bounded by the current cap, so a body is never taken past m_maxReplySize
            // bytes.
            result.body = reply->read(m_maxReplySize);
            break;
        case QNetworkReply::ContentNotFoundError:
            result.outcome = Result::NotFound;
            break;
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
            result.outcome = Result::ConnectFailed;
            break;
        case QNetworkReply::TimeoutError:
        case QNetworkReply::ProxyTimeoutError:
            result.outcome = Result::TimedOut;
            break;
        case QNetworkReply::OperationCanceledError:
            // Nobody here cancelled it: the transfer timeout did.
            result.outcome = Result::TimedOut;
            break;
        // A TLS failure stays Failed with a mark, so callers report it as a transfer error rather
        // than a lost connection.
        case QNetworkReply::SslHandshakeFailedError:
            result.mark = QStringLiteral("TLS handshake failed");
            break;
        default:
            result.mark = QStringLiteral("transfer failed (%1)").arg(int(reply->error()));
            break;
        }
        return result;
    }

    // The body is kept for every HTTP status, so an error reply can carry the server's words to
    // the caller.
    result.body = reply->read(m_maxReplySize);
    const int status = result.status;
    // Example: 201 after a PUT is Ok, 403 is NotAuthorized, 405 is Ok only for a collection
    // request, and 500 is Failed with the mark "HTTP 500".
    if (status >= 200 && status < 300)
        result.outcome = Result::Ok;
    else if (status == 401 || status == 403)
        result.outcome = Result::NotAuthorized;
    else if (status == 404)
        result.outcome = Result::NotFound;
    else if (collection && status == 405) // the collection is there already
        result.outcome = Result::Ok;
    else
        result.mark = QStringLiteral("HTTP %1").arg(status);
    return result;
}
