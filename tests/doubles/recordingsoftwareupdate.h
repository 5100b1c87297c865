#pragma once

#include "ilmserviceprovider.h"
#include "ilmsoftwareupdate.h"

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>

// An update service that records the checks asked of it (and on which
// thread) and the results handed to the updater; a test makes it answer by
// emitting its signals.
class RecordingSoftwareUpdate : public QObject, public ILmSoftWareUpdate, public ILmServiceProvider
{
    Q_OBJECT
public:
    QObject *getObject() override;
    void checkVersion(QJsonObject params) override;
    void launchUpdater(QJsonObject checkResult) override;
    ILmSoftWareUpdate *getSoftWareUpdate() override;

    QList<QJsonObject> checks() const;
    QThread *lastCheckThread() const;
    QList<QJsonObject> launches;

signals:
    void sigAllVersionCheckResult(QJsonObject result);
    void signalError(ErrorInfo errInfo);
    void checkRequested();

private:
    mutable QMutex m_mutex;
    QList<QJsonObject> m_checks;
    QThread *m_lastCheckThread = nullptr;
};
