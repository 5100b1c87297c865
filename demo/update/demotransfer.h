#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// One download of the update feed or a package, under the demo's feed
// rules: an allowed address, redirects checked one by one, a size cap and a
// time limit. The bytes are kept, or written to a sink, and hashed as they
// come.
class DemoTransfer : public QObject
{
    Q_OBJECT
public:
    DemoTransfer(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~DemoTransfer() override;

    // `sink` (may be null: keep the bytes) must stay open until the end.
    void start(const QUrl &url, qint64 maximumSize, int timeoutMs, QIODevice *sink = nullptr);
    void abort();

    QByteArray data() const;
    // The SHA-256 of every byte received, in lower-case hex.
    QString sha256() const;
    qint64 size() const;
    // Where the bytes came from after redirects.
    QUrl finalUrl() const;

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    void finished();
    void failed(const QString &message);

private:
    void readSome();
    void replyFinished();
    void fail(const QString &message);
    void stop();

    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QIODevice *m_sink = nullptr;
    QByteArray m_data;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QTimer m_timer;
    QUrl m_url;
    qint64 m_maximum = 0;
    qint64 m_size = 0;
    bool m_done = false;
};
