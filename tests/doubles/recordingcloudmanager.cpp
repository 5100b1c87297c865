/*
 * Stands in for the host's account service. Dialog and logout requests are appended to calls as
 * text. signIn replaces the user map that getUserInfo reads and emits sigLoginStateChanged.
 */
#include "recordingcloudmanager.h"

RecordingCloudManager::RecordingCloudManager(QObject *parent)
    : QObject(parent)
{
}

QObject *RecordingCloudManager::getObject() { return this; }
QString RecordingCloudManager::getUserInfo(QString key) { return user.value(key); }

void RecordingCloudManager::showLogin(double scaleFactor, QWidget *parent)
{
    // The factor goes through QString::arg, so 1.5 gives "showLogin 1.5" and 1.0 gives "showLogin
    // 1".
    calls << QStringLiteral("showLogin %1").arg(scaleFactor);
    lastParent = parent;
}

void RecordingCloudManager::showTickOff(double scaleFactor, QWidget *parent)
{
    calls << QStringLiteral("showTickOff %1").arg(scaleFactor);
    lastParent = parent;
}

void RecordingCloudManager::logout(QString eventName, QString flag)
{
    calls << QStringLiteral("logout %1 %2").arg(eventName, flag);
}

void RecordingCloudManager::signIn(const QString &realName, const QString &userName, const QString &uid,
                                   const QString &avatar)
{
    // All four keys are replaced together, so a sign-out with empty values also empties what
    // getUserInfo returns for them.
    user = {{QStringLiteral("realName"), realName}, {QStringLiteral("userName"), userName},
            {QStringLiteral("uid"), uid}, {QStringLiteral("userAvatar"), avatar}};
    // An empty uid reports logged out. The second argument is false on every call made here.
    Q_EMIT sigLoginStateChanged(!uid.isEmpty(), false);
}
