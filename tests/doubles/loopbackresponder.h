#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// A tiny HTTP server on 127.0.0.1 that records what it was sent and answers
// each path as told (a status and body, a redirect, silence, at once or
// late), and every other path with one canned reply.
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

    // What one path answers.
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;       // a redirect's target
        bool silent = false;       // accept, never answer
        bool announceLength = true;
        int delayMs = 0;           // a slow server: the answer comes this late
    };

    explicit LoopbackResponder(QObject *parent = nullptr);
    ~LoopbackResponder() override;

    // Starts listening on a free port of 127.0.0.1.
    bool listen();
    QUrl url(const QString &path = QStringLiteral("/")) const;
    // The canned reply for every path that has no answer of its own.
    void answer(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    void answer(const QString &path, const Answer &answer);
    // How many requests named `path`.
    int requestsFor(const QString &path) const;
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
    QByteArray replyTo(const Request &request, int *delayMs) const;

    QTcpServer *m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType = "text/plain";
    bool m_silent = false;
    QByteArray m_headers;
    QHash<QString, Answer> m_answers;
};
