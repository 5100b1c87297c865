/*
 * Logs update checks, and the thread each one ran on, under a mutex because checkVersion may be
 * called from a worker thread. checkRequested is emitted after each check so that a test can wait
 * for it. Launches are appended to a plain list.
 */
#include "recordingsoftwareupdate.h"

#include <QMutexLocker>

QObject *RecordingSoftwareUpdate::getObject() { return this; }
ILmSoftWareUpdate *RecordingSoftwareUpdate::getSoftWareUpdate() { return this; }

void RecordingSoftwareUpdate::checkVersion(QJsonObject params)
{
    // May be called from a worker thread.
    {
        QMutexLocker lock(&m_mutex);
        m_checks.append(params);
        m_lastCheckThread = QThread::currentThread();
    }
    // Emitted after the lock is released, so a directly connected slot can call checks() without
    // blocking on the non-recursive mutex.
    emit checkRequested();
}

void RecordingSoftwareUpdate::launchUpdater(QJsonObject checkResult)
{
    launches.append(checkResult);
}

QList<QJsonObject> RecordingSoftwareUpdate::checks() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy taken while the lock is held.
    return m_checks;
}

QThread *RecordingSoftwareUpdate::lastCheckThread() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastCheckThread;
}
