#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

class QObject;

// What the update service reports through its "signalError(ErrorInfo)".
struct ErrorInfo
{
    int code = 0;
    QString message;
};

class ILmSoftWareUpdate
{
public:
    virtual ~ILmSoftWareUpdate() = default;

    // Sender of "sigAllVersionCheckResult(QJsonObject)" and "signalError(ErrorInfo)".
    virtual QObject *getObject() = 0;
    virtual void checkVersion(QJsonObject params) = 0;
    virtual void launchUpdater(QJsonObject checkResult) = 0;
};

Q_DECLARE_METATYPE(ErrorInfo)
Q_DECLARE_METATYPE(ILmSoftWareUpdate *)
