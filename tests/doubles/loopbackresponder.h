#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// A tiny HTTP server on 127.0.0.1 that answers every request with one
// canned reply, or keeps silent, and records what it was sent.
class LoopbackResponder : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit LoopbackResponder(QObject *parent = nullptr);
    ~LoopbackResponder() override;

    // Starts listening on a free port of 127.0.0.1.
    bool listen();
    QUrl url(const QString &path = QStringLiteral("/")) const;
    void answer(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    // A header line ("Location: …") sent with every answer from now on.
    void addHeader(const QByteArray &line);
    // Accepts connections and reads requests but never answers.
    void keepSilent();

    // Sets the responder up the way a test row names it and returns the
    // location to use: "closed" (a port nothing listens on), "silent", or
    // any other word for answering with status and body.
    QUrl behave(const QString &how, int status, const QByteArray &body, const QString &path = QStringLiteral("/"));

    // A loopback port nothing listens on: connections to it are refused.
    static quint16 closedPort();

    QList<Request> requests;

private:
    void readFrom(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType = "text/plain";
    bool m_silent = false;
    QByteArray m_headers;
};
