/*
 * Runs rclone as a child WebDAV server on a loopback port and polls until the server accepts
 * connections. stop, also called by the destructor, ends the process first with terminate and then
 * with kill.
 */
#include "webdavserver.h"

#include "loopbackresponder.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <QThread>

WebDavServer::~WebDavServer()
{
    stop();
}

bool WebDavServer::start(const QString &folder, int waitMs)
{
    m_port = LoopbackResponder::closedPort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No user configuration: the server serves the folder and nothing else.
    environment.insert(QStringLiteral("RCLONE_CONFIG"), QStringLiteral("/dev/null"));
    m_process.setProcessEnvironment(environment);
    m_process.start(QStringLiteral("rclone"),
                    {QStringLiteral("serve"), QStringLiteral("webdav"), folder, QStringLiteral("--addr"),
                     QStringLiteral("127.0.0.1:%1").arg(m_port)});
    // waitForStarted only shows that the process was launched, not that it is listening, so the
    // loop below probes the port.
    if (!m_process.waitForStarted(waitMs))
        return false;
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        // If rclone has already exited, start fails at once instead of waiting out the deadline.
        if (m_process.state() != QProcess::Running)
            return false;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        // A refused connection returns quickly, so attempts then come about every 100 ms, around
        // 150 within the default 15000 ms.
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(100);
    }
    return false;
}

void WebDavServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Waits up to 5 s after terminate and up to 5 s more after kill, so stop blocks for at most
    // about 10 s.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QUrl WebDavServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

QString WebDavServer::errorOutput()
{
    // readAllStandardError drains the buffer, so each call returns only what has arrived since the
    // previous call.
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}
