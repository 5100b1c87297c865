#pragma once

#include "ilmcloudmanager.h"

#include <QMap>
#include <QObject>
#include <QStringList>

// The signed-in account as a host keeps it: user values by key, and a
// record of every sign-in, tick-off and sign-out the module asks for.
class RecordingCloudManager : public QObject, public ILmCloudManager
{
    Q_OBJECT
public:
    explicit RecordingCloudManager(QObject *parent = nullptr);

    QObject *getObject() override;
    QString getUserInfo(QString key) override;
    void showLogin(double scaleFactor, QWidget *parent) override;
    void showTickOff(double scaleFactor, QWidget *parent) override;
    void logout(QString eventName, QString flag) override;

    // Signs a user in (or, with an empty uid, out) and says so, as the
    // host's sign-in dialog does when it closes.
    void signIn(const QString &realName, const QString &userName, const QString &uid,
                const QString &avatar = QString());

    QMap<QString, QString> user;
    // "showLogin 1.5", "showTickOff 1", "logout QuillspanLogOutSelf true".
    QStringList calls;
    QWidget *lastParent = nullptr;

Q_SIGNALS:
    void sigLoginStateChanged(bool logged, bool notifyOtherDocuments);
    void signalHasLogin(bool logged);
    void sigLoginTickOff();
    void sglGoToLoginAgain();
};
