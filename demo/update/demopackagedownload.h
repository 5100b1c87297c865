#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>

class DemoTransfer;
class QNetworkAccessManager;
class QTemporaryFile;

// Fetches the package a check result names and stages it for installation
// in a folder, but only when its SHA-256 is the one the feed gave. Nothing
// downloaded is ever run, and a staged file is not executable.
class DemoPackageDownload : public QObject
{
    Q_OBJECT
public:
    DemoPackageDownload(const QString &stagingDirectory, QObject *parent = nullptr);
    ~DemoPackageDownload() override;

    void start(const QJsonObject &checkResult);
    void cancel();
    void setTimeout(int milliseconds);

    // The file a package would be staged as: its own name, or "package"
    // when the address names none, in a folder per version.
    QString stagedPath(const QJsonObject &checkResult) const;

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    void staged(const QString &path);
    void refused(const QString &message);

private:
    void downloaded();
    void refuse(const QString &message);

    QString m_stagingDirectory;
    QNetworkAccessManager *m_network;
    QPointer<DemoTransfer> m_transfer;
    QTemporaryFile *m_file = nullptr;
    QJsonObject m_result;
    int m_timeout;
};
