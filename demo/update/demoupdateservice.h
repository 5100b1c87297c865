#pragma once

#include "ilmsoftwareupdate.h"

#include <QJsonObject>
#include <QObject>
#include <QUrl>

class DemoTransfer;
class QNetworkAccessManager;

// The demo host's software-update service. It fetches the update feed, a
// small JSON document:
//
//   {"version": "6.1.0.20261201", "log": "What changed, plain text",
//    "package": {"url": "quillspan-6.1.0.pkg", "sha256": "<64 hex>", "size": 1234}}
//
// (a package address relative to the feed's own), compares its version with
// the installed one from the version file, and answers with a check result
// or, when the feed cannot be had, the network error 2. The demo ships a
// feed as a file; a real one is an https address.
class DemoUpdateService : public QObject, public ILmSoftWareUpdate
{
    Q_OBJECT
public:
    // The error code of a feed that cannot be had.
    static constexpr int networkError = 2;

    explicit DemoUpdateService(QObject *parent = nullptr);
    ~DemoUpdateService() override;

    QObject *getObject() override;
    // Safe to call from any thread: the check runs on the service's own.
    void checkVersion(QJsonObject params) override;
    // Writes the result to a file of the user's own and starts the updater
    // program on it, detached.
    void launchUpdater(QJsonObject checkResult) override;

    // Checks without handing anything on: what the about box shows before
    // the teacher asks for the update. Answers through lookedUp or lookUpFailed.
    void lookUp();

    void setFeedUrl(const QUrl &url);
    // The address a check fetches: the feed's, or while offline a closed
    // port on this machine, so that a check fails as without a network.
    QUrl feedUrl() const;
    void setOffline(bool offline);
    bool isOffline() const;
    // The interface language, which picks the installed version file.
    void setLanguage(const QString &code);
    void setTimeout(int milliseconds);
    void setUpdaterProgram(const QString &path);
    QString updaterProgram() const;

    // The installed version, as the version file says.
    QString installedVersion() const;
    // The feed beside the program, and the updater beside it.
    static QUrl shippedFeedUrl();
    static QString shippedUpdaterProgram();

Q_SIGNALS:
    void sigAllVersionCheckResult(QJsonObject result);
    void signalError(ErrorInfo errInfo);
    void lookedUp(QJsonObject result);
    void lookUpFailed(const QString &message);
    void updaterLaunched(bool started, const QString &message);

private:
    void fetch(const QJsonObject &request, bool handOn);
    void answer(const QJsonObject &request, bool handOn);
    void failWith(const QString &message, bool handOn);

    QNetworkAccessManager *m_network;
    DemoTransfer *m_transfer = nullptr;
    QUrl m_feedUrl;
    bool m_offline = false;
    QString m_language;
    int m_timeout;
    QString m_updaterProgram;
};
