#pragma once

#include <QString>

class QObject;
class QWidget;

// The signed-in cloud account.
class ILmCloudManager
{
public:
    virtual ~ILmCloudManager() = default;

    // Sender of "sigLoginStateChanged(bool, bool)", "signalHasLogin(bool)",
    // "sigLoginTickOff()" and "sglGoToLoginAgain()".
    virtual QObject *getObject() = 0;
    // Keys "realName", "userName", "userAvatar", "uid"; an empty "uid" means
    // nobody is signed in.
    virtual QString getUserInfo(QString key) = 0;
    virtual void showLogin(double scaleFactor, QWidget *parent) = 0;
    virtual void showTickOff(double scaleFactor, QWidget *parent) = 0;
    virtual void logout(QString eventName, QString flag) = 0;
};
