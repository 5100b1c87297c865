#pragma once

#include "quillspan_export.h"

#include "ilmsoftwareupdate.h"
#include "lmbasedialog.h"

#include <QJsonObject>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>

class ILmActionsManager;
class ILmConfigManager;
class ILmControllerManager;
class LmMessageBox;
class QEvent;
class QFrame;
class QLabel;
class QTextEdit;
class QToolButton;

// The about box: logo, product name and version from the installation's
// version file, copyright lines, and an "update now" button that asks the
// host to check for a new version. The host's update service answers with a
// check result, which the box hands to the separate updater program, or, when
// that program already runs, says so in a toast.
class QUILLSPAN_EXPORT MainMenuHelps : public LmBaseDialog
{
    Q_OBJECT
public:
    MainMenuHelps(double scaleFactor, QWidget *parent = nullptr);
    ~MainMenuHelps() override;

    void setActionManager(ILmActionsManager *manager);
    void setILmConfigManager(ILmConfigManager *manager);
    // Wires the box to the update service of the manager's service provider;
    // wiring again replaces the earlier connections.
    void setControllerManager(ILmControllerManager *manager);

    void init(const QMap<QString, QVariant> &params);
    // Shows a found update: "bUpdate", "Version" and "Log" (plain text).
    void InsertUpdateText(QMap<QString, QVariant> params);
    QString selectpixmap(QString name);
    void setcursor();

    // The updater program, under the name the system lists it.
    static QString updaterProgram();
    // The version file for a language code ("zh_CN", "en_US", …).
    static QString versionFile(const QString &language);

public slots:
    void slotUpdateEnabled(QString bUpdate, QString Version, QString Log);
    void updateBtnClicked(bool flag);
    void slotCheckUpDate(QJsonObject result);
    void slotClose(bool flag);
    void slotError(ErrorInfo errInfo);

signals:
    void startThread(ILmSoftWareUpdate *software);

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void retranslateUi();
    void ReadSettings();
    void showIdle();
    void showUpdating();
    void disconnectService();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_copyrightLabel = nullptr;
    QLabel *m_periodLabel = nullptr;
    QLabel *m_logoLabel = nullptr;
    QToolButton *m_updateButton = nullptr;
    QLabel *m_progressLabel = nullptr;
    QString m_imageDir = QStringLiteral("imageDir:/");
    QString m_picturePath;
    QString m_unusedText1;
    QString m_unusedText2;
    bool m_unusedFlag = false;
    QVariantMap m_params;
    QWidget *m_parent = nullptr;
    double m_scaleFactor = 1.0;
    ILmConfigManager *m_configManager = nullptr;
    ILmControllerManager *m_controllerManager = nullptr;
    ILmSoftWareUpdate *m_softwareUpdate = nullptr;
    QJsonObject m_lastResult;
    ILmActionsManager *m_actionsManager = nullptr;
    QPointer<LmMessageBox> m_messageBox;

    QWidget *m_center = nullptr;
    QToolButton *m_closeButton = nullptr;
    // The change log of a found update, in the logo's place.
    QTextEdit *m_changeLog = nullptr;
    QMetaObject::Connection m_resultConnection;
    QMetaObject::Connection m_errorConnection;
};
