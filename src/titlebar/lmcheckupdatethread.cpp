/*
 * Builds the version-check request and passes it to the update service. The object holds no state,
 * so each threadStart call builds a fresh request from the running program's folder.
 */
#include "lmcheckupdatethread.h"

#include "ilmsoftwareupdate.h"
#include "lmwidgethelper.h"

#include <QCoreApplication>

lmCheckupdateThread::lmCheckupdateThread(QObject *parent)
    : QObject(parent)
{
    // The service pointer travels through queued connections.
    LmWidgetHelper::registerHostMetaTypes();
}

QJsonObject lmCheckupdateThread::checkRequest()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return {
        {QStringLiteral("versionInfoFilePath"), dir + QStringLiteral("/version.ini")},
        {QStringLiteral("interactiveInfoFilePath"), dir + QStringLiteral("/interactiveSoftware.json")},
        {QStringLiteral("openAfterInstall"), dir + QStringLiteral("/Quillspan.exe")},
    };
}

void lmCheckupdateThread::threadStart(ILmSoftWareUpdate *softwareUpdate)
{
    // A null service is ignored, so a call made before the host has a service does nothing.
    if (!softwareUpdate)
        return;
    softwareUpdate->checkVersion(checkRequest());
}
