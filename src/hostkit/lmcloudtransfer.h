#pragma once

#include "hostkit_export.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkReply;

// The one way the cloud classes move data: GET, PUT, MKCOL and DELETE on
// paths inside a location, over QNetworkAccessManager. File URLs and WebDAV
// collections take the same calls; a file location's folders are made and
// removed directly, since QNetworkAccessManager only reads and writes files.
//
// Every request carries the application key in a header, never in its URL.
// Replies are capped in size, a stalled transfer ends after the transfer
// timeout, TLS is checked as Qt checks it, and a redirect is followed only
// within the same host and never to a weaker scheme.
class HOSTKIT_EXPORT LmCloudTransfer : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        enum Outcome {
            Ok,
            NotFound,          // 404, or a missing file
            ConnectFailed,     // refused, host not found, connection lost
            TimedOut,          // the transfer stalled past the timeout
            NotAuthorized,     // 401 or 403
            Failed             // any other status, or an unusable reply
        };
        Outcome outcome = Failed;
        int status = 0;        // the HTTP status, 0 for files and failures
        QByteArray body;
        QString mark;          // what failed, for Failed: "HTTP 500", "reply too large"…
        bool ok() const { return outcome == Ok; }
    };
    using Handler = std::function<void(const Result &)>;

    LmCloudTransfer(const QUrl &location, const QString &applicationKey, QObject *parent = nullptr);
    ~LmCloudTransfer() override;

    QUrl location() const;
    void setTransferTimeout(int milliseconds);
    int transferTimeout() const;
    void setMaxReplySize(qint64 bytes);

    // `path` is relative to the location ("shares/a1/record.json"); names
    // are the caller's own, never outside input.
    QUrl urlOf(const QString &path) const;

    // Handlers run later, on this object's thread, and never after this
    // object is gone. A null handler makes the request outlive this
    // object: it is sent and finishes on its own.
    void get(const QString &path, Handler handler);
    void put(const QString &path, const QByteArray &data, const QByteArray &contentType, Handler handler);
    // Makes the collection `path`; one that already exists counts as made.
    void makeCollection(const QString &path, Handler handler);
    // Makes each collection of `paths` in turn, the first one failing ends it.
    void makeCollections(const QStringList &paths, Handler handler);
    void remove(const QString &path, Handler handler);

    // Ends every request that has a handler; their handlers are not called.
    void abortAll();
    int pendingCount() const;

private:
    QNetworkReply *send(const QByteArray &verb, const QUrl &url, const QByteArray &data,
                        const QByteArray &contentType);
    void watch(QNetworkReply *reply, Handler handler, bool collection);
    void finishLocal(Result result, Handler handler);
    Result resultOf(QNetworkReply *reply, bool collection) const;
    bool isFileLocation() const;

    QUrl m_location;
    QByteArray m_key;
    int m_timeout;
    qint64 m_maxReplySize = 16 * 1024 * 1024;
    QHash<QNetworkReply *, Handler> m_pending;
};
