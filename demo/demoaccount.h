#pragma once

#include "ilmcloudmanager.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

class ILmConfigManager;
class QDialog;
class QMessageBox;

// The demo's account service: a teacher signs in with a name and, if they
// like, a picture. The account is kept in the demo's settings, so it is
// still signed in next time; the session's sign-in token is new each time
// and lives only in the application property "h4token", never on disk.
class DemoAccount : public QObject, public ILmCloudManager
{
    Q_OBJECT
public:
    explicit DemoAccount(ILmConfigManager *settings, QObject *parent = nullptr);
    ~DemoAccount() override;

    QObject *getObject() override;
    QString getUserInfo(QString key) override;
    // Opens the sign-in dialog (one at a time).
    void showLogin(double scaleFactor, QWidget *parent) override;
    // Says the account was signed in on another computer and signs it out here.
    void showTickOff(double scaleFactor, QWidget *parent) override;
    void logout(QString eventName, QString flag) override;

    // What the dialog does when the teacher confirms: `name` is required.
    bool signIn(const QString &name, const QString &picture = QString());
    bool isSignedIn() const;
    QDialog *signInDialog() const;
    QMessageBox *tickOffNotice() const;
    // Another computer signed in with this account (the demo's menu entry).
    void signInElsewhere();
    // The user-centre address the module opens ("http://localhost/..."):
    // the demo answers it with a page of its own instead of a browser.
    static bool isUserCenterUrl(const QUrl &url);
    QString userCenterPage(const QUrl &url) const;

Q_SIGNALS:
    void sigLoginStateChanged(bool logged, bool notifyOtherDocuments);
    void signalHasLogin(bool logged);
    void sigLoginTickOff();
    void sglGoToLoginAgain();
    // The user-centre page was opened (its HTML), for whoever shows it.
    void userCenterOpened(const QString &html);

private Q_SLOTS:
    void openUrl(const QUrl &url);

private:
    void signOutHere();
    static QString newToken();

    ILmConfigManager *m_settings;
    QVariantMap m_account;
    QPointer<QDialog> m_dialog;
    QPointer<QMessageBox> m_notice;
};
