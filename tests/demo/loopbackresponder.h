/*
 * Each accepted socket becomes a child of the responder, and each readyRead on it feeds serve,
 * which gathers bytes per socket until the blank line that ends the headers, takes the path from
 * the request line, counts it and looks up the Answer stored through answer(). The reply goes out
 * from a single-shot timer after delayMs, and the socket is then closed. listen() must come before
 * url(), because url() reads the port the server was given.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 that answers each path as told: a
// status and body, a redirect, or silence, at once or
// after a delay. It counts the requests it saw.
class LoopbackResponder : public QObject
{
public:
    // What one path gets; the defaults give an empty 200 that announces its length.
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;       // a redirect's target
        bool silent = false;       // accept, never answer
        // When false no Content-Length is sent, so a client learns where the body ends only when
        // the connection closes.
        bool announceLength = true;
        int delayMs = 0;           // a slow server: the answer comes this late
    };

    LoopbackResponder()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drained in a loop, since one newConnection signal can stand for several waiting
            // sockets.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    // Port 0 lets the system pick a free port.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // A later call for the same path replaces the earlier answer.
    void answer(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    int requests(const QString &path) const { return m_requests.value(path); }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = m_pending[socket];
        pending += socket->readAll();
        const int end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // "GET /feed.json HTTP/1.1" splits into three parts and the path is the second; a query
        // string stays part of the path, so "/a?x=1" does not match "/a".
        const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
        // Bytes arriving on this socket afterwards start a new request.
        m_pending.remove(socket);
        const QString path = requestLine.value(1).isEmpty() ? QStringLiteral("/") : QString::fromLatin1(requestLine.value(1));
        ++m_requests[path];
        // A path never set up is counted and gets 404 with "not here".
        const Answer answer = m_answers.value(path, Answer{404, "not here"});
        // Counted but never answered: the socket stays open until the client gives up.
        if (answer.silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
        if (!answer.location.isEmpty())
            reply += "Location: " + answer.location + "\r\n";
        if (answer.announceLength)
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        reply += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        reply += answer.body;
        const QPointer<QTcpSocket> alive(socket);
        // Even a zero delay defers the write to the event loop; the QPointer is null if the socket
        // was destroyed in the meantime, and then nothing is written.
        QTimer::singleShot(answer.delayMs, this, [alive, reply] {
            if (!alive)
                return;
            alive->write(reply);
            alive->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QString, int> m_requests;
    // Partial request heads, keyed by socket, until their blank line arrives.
    QHash<QTcpSocket *, QByteArray> m_pending;
};
