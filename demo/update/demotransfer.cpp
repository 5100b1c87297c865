/*
 * Runs one GET through a shared QNetworkAccessManager and reports how it ended by a signal.
 * `start` resets the state, checks the address and arms a single-shot timer. The reply's redirect,
 * header, data and finish signals feed `readSome` and `replyFinished`. Every failure path goes
 * through `fail`; both `fail` and a successful end set `m_done`, so signals arriving after that
 * are ignored. `stop` detaches the reply before aborting it, so the reply's own finished signal no
 * longer reaches this object.
 */
#include "demotransfer.h"

#include "demofeedrules.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

DemoTransfer::DemoTransfer(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
    m_timer.setSingleShot(true);
    // The limit covers the whole transfer, not just silence: the timer starts once in start and is
    // stopped only by stop.
    connect(&m_timer, &QTimer::timeout, this, [this] { fail(tr("No answer in time.")); });
}

DemoTransfer::~DemoTransfer()
{
    stop();
}

QByteArray DemoTransfer::data() const { return m_data; }
// Hashes everything fed in so far; it is the full hash only after `finished`.
QString DemoTransfer::sha256() const { return QString::fromLatin1(m_hash.result().toHex()); }
qint64 DemoTransfer::size() const { return m_size; }
QUrl DemoTransfer::finalUrl() const { return m_url; }

void DemoTransfer::start(const QUrl &url, qint64 maximumSize, int timeoutMs, QIODevice *sink)
{
    // Any earlier reply is dropped before the state is reset for this transfer.
    stop();
    m_done = false;
    m_data.clear();
    m_hash.reset();
    m_size = 0;
    m_sink = sink;
    m_maximum = maximumSize;
    m_url = url;
    if (!DemoFeedRules::isAllowedUrl(url)) {
        // Failures arrive as signals, as for any other transfer.
        QTimer::singleShot(0, this, [this] {
            fail(tr("“%1” is not a safe address: use https, or http on this machine only.").arg(m_url.toDisplayString()));
        });
        return;
    }

    QNetworkRequest request(url);
    // Every hop is judged by the same rules as the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        // A relative target such as "/files/p.zip" is resolved against the current hop.
        const QUrl next = m_url.resolved(target);
        // Each hop is judged against the one before it, so a step from https to http, or from the
        // network to a local file, is refused.
        if (!DemoFeedRules::isAllowedRedirect(m_url, next)) {
            fail(tr("Refused to follow a redirect to “%1”.").arg(next.toDisplayString()));
            return;
        }
        m_url = next;
        Q_EMIT m_reply->redirectAllowed();
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        // An announced length over the cap fails before the body is read; without the header,
        // readSome's running count enforces the cap.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maximum)
            fail(tr("The answer is larger than %1 bytes.").arg(m_maximum));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &DemoTransfer::readSome);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &DemoTransfer::progress);
    connect(m_reply, &QNetworkReply::finished, this, &DemoTransfer::replyFinished);
    m_timer.start(timeoutMs);
}

void DemoTransfer::abort()
{
    stop();
    m_done = true;
}

void DemoTransfer::readSome()
{
    if (m_done || !m_reply)
        return;
    const QByteArray chunk = m_reply->readAll();
    m_size += chunk.size();
    // Counted before hashing and writing, so the chunk that crosses the cap is neither hashed nor
    // stored.
    if (m_size > m_maximum) {
        fail(tr("The answer is larger than %1 bytes.").arg(m_maximum));
        return;
    }
    m_hash.addData(chunk);
    if (m_sink) {
        if (m_sink->write(chunk) != chunk.size())
            fail(tr("Could not write the download: %1").arg(m_sink->errorString()));
    } else {
        m_data.append(chunk);
    }
}

void DemoTransfer::replyFinished()
{
    if (m_done || !m_reply)
        return;
    // Drains the bytes left after the last readyRead before the reply is judged.
    readSome();
    if (m_done)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A missing status, as for a local file, counts as success; any HTTP status other than 200
    // fails.
    if (status.isValid() && status.toInt() != 200) {
        fail(tr("The server answered %1.").arg(status.toInt()));
        return;
    }
    stop();
    m_done = true;
    Q_EMIT finished();
}

void DemoTransfer::fail(const QString &message)
{
    if (m_done)
        return;
    stop();
    m_done = true;
    Q_EMIT failed(message);
}

void DemoTransfer::stop()
{
    m_timer.stop();
    if (m_reply) {
        // The pointer is cleared and the signals are disconnected before abort, because abort
        // emits the reply's finished signal, which would otherwise call replyFinished again.
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}
