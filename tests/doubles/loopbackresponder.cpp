/*
 * Serves HTTP on loopback: readFrom cuts complete requests out of a per-connection buffer, logs
 * each in requests and asks replyTo for bytes, which come from the path's own Answer or else the
 * canned settings, empty meaning silence. Replies go out at once or after the answer's delay, and
 * then the connection closes.
 */
#include "loopbackresponder.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

LoopbackResponder::LoopbackResponder(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // Takes every queued connection; a disconnect drops the socket's buffer and deletes the socket
    // later.
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LoopbackResponder::~LoopbackResponder() = default;

bool LoopbackResponder::listen()
{
    // Port 0 lets the system choose a free port; url() reads the chosen one.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackResponder::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path));
}

void LoopbackResponder::answer(int status, const QByteArray &body, const QByteArray &contentType)
{
    // Setting a canned reply also ends keepSilent.
    m_silent = false;
    m_status = status;
    m_body = body;
    m_contentType = contentType;
}

void LoopbackResponder::answer(const QString &path, const Answer &answer)
{
    m_answers.insert(path, answer);
}

int LoopbackResponder::requestsFor(const QString &path) const
{
    const QByteArray target = path.toUtf8();
    // Targets are compared byte for byte, so "/a?x=1" does not count as "/a".
    return int(std::count_if(requests.cbegin(), requests.cend(), [&](const Request &r) { return r.target == target; }));
}

void LoopbackResponder::addHeader(const QByteArray &line)
{
    // Only the canned reply carries these lines; per-path answers leave them out.
    m_headers += line + "\r\n";
}

void LoopbackResponder::keepSilent()
{
    m_silent = true;
}

QUrl LoopbackResponder::behave(const QString &how, int status, const QByteArray &body, const QString &path)
{
    QUrl location = url(path);
    if (how == QLatin1String("closed"))
        location.setPort(closedPort());
    else if (how == QLatin1String("silent"))
        keepSilent();
    else
        answer(status, body);
    return location;
}

quint16 LoopbackResponder::closedPort()
{
    // The probe's port is freed again before it is returned.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LoopbackResponder::readFrom(QTcpSocket *socket)
{
    // Bytes pile up per socket; the loop parses each complete request already buffered.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // "GET /a HTTP/1.1" gives method GET and target /a; trimming also drops the '\r' left by
        // splitting on '\n'.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing Content-Length counts as 0. With headers ending at 40 and a length of 10, 54
        // bytes are needed; with fewer it waits and parses the headers again on the next read.
        const int length = request.headers.value("content-length").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        requests.append(request);
        int delayMs = 0;
        const QByteArray reply = replyTo(request, &delayMs);
        // Silence consumes the request, keeps the connection open and moves on to the next
        // buffered one.
        if (reply.isEmpty())
            continue;
        // A delayed send checks the pointer, because the socket may be deleted if the client
        // disconnects in the meantime.
        const QPointer<QTcpSocket> alive(socket);
        auto send = [alive, reply] {
            if (!alive)
                return;
            alive->write(reply);
            alive->disconnectFromHost();
        };
        if (delayMs > 0)
            QTimer::singleShot(delayMs, this, send);
        else
            send();
        // After a reply, any bytes still buffered wait for the next readyRead.
        return;
    }
}

QByteArray LoopbackResponder::replyTo(const Request &request, int *delayMs) const
{
    const auto own = m_answers.constFind(QString::fromUtf8(request.target));
    if (own == m_answers.cend()) {
        if (m_silent)
            return {};
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + " Canned\r\n";
        reply += "Content-Type: " + m_contentType + "\r\n";
        reply += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
        reply += m_headers;
        reply += "Connection: close\r\n\r\n";
        return reply + m_body;
    }
    const Answer &answer = own.value();
    if (answer.silent)
        return {};
    *delayMs = answer.delayMs;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
    if (!answer.location.isEmpty())
        reply += "Location: " + answer.location + "\r\n";
    // Without Content-Length the client can only find the body's end when the connection closes.
    if (answer.announceLength)
        reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    reply += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    return reply + answer.body;
}
