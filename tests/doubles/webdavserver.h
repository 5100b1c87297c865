#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

// A real WebDAV server for the tests: `rclone serve webdav` on a free
// loopback port, serving a folder. Stopped when destroyed.
class WebDavServer
{
public:
    WebDavServer() = default;
    ~WebDavServer();

    // Starts serving `folder` and waits, at most `waitMs`, until the
    // server answers. False when it does not.
    bool start(const QString &folder, int waitMs = 15000);
    void stop();
    QUrl url(const QString &path = QStringLiteral("/")) const;
    QString errorOutput();

private:
    QProcess m_process;
    quint16 m_port = 0;
};
