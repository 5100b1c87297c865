#pragma once

#include "quillspan_export.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

class ILmActionsManager;
class ILmCloudManager;
class ILmConfigManager;
class ILmControllerManager;
class ILmModule;
class QQuickWidget;

// The lesson-preparation toolbar: a Qt Quick page with open, save, undo,
// redo, select, text, shape, insert, class activity, mind map and tools on
// the left and the signed-in account on the right. Clicks become host
// commands; the host reports its state back through the slots.
class QUILLSPAN_EXPORT LmprepareFunctionToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit LmprepareFunctionToolbar(QWidget *parent = nullptr);
    ~LmprepareFunctionToolbar() override;

    void setActionsManager(ILmActionsManager *actionsManager);
    void setConfigManager(ILmConfigManager *configManager);
    void setControllerManager(ILmControllerManager *controllerManager);
    void setCloudManager(ILmCloudManager *cloudManager);

    void init(QMap<QString, QVariant> params);
    void setOpenSavingStatus(QMap<QString, QVariant> status);
    // "normal", "saving", "success" or "failed".
    void setSaveBtnStateImage(QString state);
    void setButtonState(QString id);
    QQuickWidget *quickWidget() const;

    // The user-centre page for the base in "version.ini" and a sign-in
    // token: base + "/usercenter/#/web/usercenter?mtoken=<token>", the token
    // percent-encoded. Empty unless the base is an absolute https URL, or
    // http on a loopback host: the token must not travel in clear text or
    // to a place nobody chose.
    static QUrl userCenterUrl(const QString &base, const QString &token);
    // `name` cut to `count` characters as the reader sees them (never
    // inside a surrogate pair or before a combining mark), or whole.
    static QString leftCharacters(const QString &name, int count, bool *cut = nullptr);

    Q_INVOKABLE int getWidth();
    Q_INVOKABLE int getHeight();
    Q_INVOKABLE double getScaleFactor();
    Q_INVOKABLE QString getIconDir();
    Q_INVOKABLE QString getFontFamily();
    Q_INVOKABLE int getScreenWidth();
    Q_INVOKABLE QVariantMap getParamLocation(int x, int y, int width, int height);
    Q_INVOKABLE void clickbutton(QString strID, QVariantMap param);
    Q_INVOKABLE void clickbuttonLogin();
    Q_INVOKABLE void invokeSetClickButtonID(QString strID);
    Q_INVOKABLE void slotGotoUserCenter();
    Q_INVOKABLE void sloLogout();

public Q_SLOTS:
    void slotUndoRedoChanged(int nUndoSize, int nRedoSize);
    void slotSwitchModule(ILmModule *module);
    void slotGotoLogin();
    void sltGoToLoginAgain();
    void sltLoginStateChanged(bool logged, bool bNotifyOtherDocFlg);
    void slotHasLogin(bool logged);
    void sltLoginTickOff();
    void updateUserinfo(QString name, QString avatar);

Q_SIGNALS:
    void signalLoginName(QString name, QString tooltip, QString avatar, bool loggedIn);
    void signalChangeSelectStatus(bool notSelected);
    void signalLanguageChanged();
    void signalSetSavingStatus(bool bOpen, bool bSave);
    void signalSetUndoStatus(bool enabled);
    void signalSetRecoveryStatus(bool enabled);
    void signalSetSaveBtnStateImage(QString state);
    void signalChangeTitleStatus(QString strID, QVariantMap param);
    void signalInsertMedia(QString strID, QVariantMap param);
    void signalUserActionInfo(QString sActionID, QVariantMap userInfo);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString userInfo(const QString &key) const;
    void readUser();
    void emitLoginLook(const QString &name, const QString &avatar, const QString &uid);

    ILmActionsManager *m_actionsManager = nullptr;
    ILmCloudManager *m_cloudManager = nullptr;
    ILmConfigManager *m_configManager = nullptr;
    ILmControllerManager *m_controllerManager = nullptr;
    QPointer<QObject> m_cloudObject;
    QQuickWidget *m_quick = nullptr;
    QString m_userName;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    double m_scaleFactor = 1.0;
};
