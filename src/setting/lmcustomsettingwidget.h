#pragma once

#include "quillspan_export.h"

#include <QDialog>
#include <QJsonObject>
#include <QMap>
#include <QPoint>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class ILmActionsManager;
class ILmApplication;
class ILmConfigManager;
class QFrame;
class QQuickWidget;

// The preferences dialog: a frameless window around the Qt Quick settings
// page ("setting" in its context). The page edits four maps (common, page,
// drawing style, shortcut) and the host's per-pen properties; nothing
// reaches the host's store before OK, which writes what differs from the
// store and tells the open documents about each change. Reset writes the
// store's defaults at once. The dialog deletes itself when closed.
class QUILLSPAN_EXPORT LmCustomSettingWidget : public QDialog
{
    Q_OBJECT
public:
    explicit LmCustomSettingWidget(QWidget *parent = nullptr);
    ~LmCustomSettingWidget() override;

    // The dialog open at the moment, or null once it has gone. A host that
    // opens a second one before the first has gone sees the newer one.
    static LmCustomSettingWidget *m_CustomSettingWidget;

    void setILmConfigManager(ILmConfigManager *configManager);
    void setILmApplication(ILmApplication *application);
    // Also lets the host's "ID_CHANGED_SETTING_PROCESS" close the dialog.
    void setILmActionsManager(ILmActionsManager *actionsManager);

    // Reads the scale factor and builds the page at the dialog's size (its
    // design size unless the host resized it before).
    void initWindows(QMap<QString, QVariant> params);
    void initWidget(QMap<QString, QVariant> params);

    // The host's answer to signalGetPenProperty.
    void setPenJson(QJsonObject penJson);
    QJsonObject getPenjson(QJsonObject unused = QJsonObject());
    void initJsonBrush(QJsonObject penJson);
    void setBackgroundPage();
    void setIsRunInScreen();

    // Loading the store into the edit maps; the update forms tell the page.
    void initSettingCommon();
    void updateSettingCommon();
    void initSettingPage();
    void updateSettingPage();
    void updateSettingStyle();
    void initSettingShortCut();
    void updateSettingShortcut();

    QQuickWidget *quickWidget() const;
    QVariantMap commonMap() const;
    QVariantMap pageMap() const;
    QVariantMap styleMap() const;
    QVariantMap shortcutMap() const;

    // The stored language for a choice of the page ("ID_SYSTEM_SETUP_CHINESE"
    // is "zh_CN"); any other text as it is.
    static QString languageCode(const QString &choice);

public Q_SLOTS:
    void updateSetting();
    void userLoginStateChanged();
    void sltCloseSettingWgt();

public:
    Q_INVOKABLE int getWidth();
    Q_INVOKABLE int getHeight();
    Q_INVOKABLE double getScaleFactor();
    Q_INVOKABLE QString getIconDir();
    Q_INVOKABLE bool getIsRunScreen();
    Q_INVOKABLE QPoint mapToGlobal2(int x, int y);
    Q_INVOKABLE QStringList getFontFamilies();
    Q_INVOKABLE bool checkToolsInstall();
    Q_INVOKABLE void slotFQmlsetCommon(QString type, QString value);
    Q_INVOKABLE void slotFQmlsetPage(QString type, QString value);
    Q_INVOKABLE void slotFQmlsetShortcut(QString type, QString value);
    Q_INVOKABLE void slotFQmlsetStyle(QJsonObject obj);
    Q_INVOKABLE void slotFQmlClickedOK();
    Q_INVOKABLE void slotFQmlClickedCancel();
    Q_INVOKABLE void slotFQmlClickedClose();
    Q_INVOKABLE void slotFQmlClickedReset();

Q_SIGNALS:
    void signalGetPenProperty(QString who);
    void signalBackgroundcolorToright(QString strAttachFile);
    void updatecommonSet(QVariantMap params);
    void updatepageSet(QVariantMap params);
    void updateStyleSet(QVariantMap params);
    void updateshortcutSet(QVariantMap params);
    void updateIsRunInScreenState(bool flag);
    void signalLanguageChanged();
    void signalSetJsonBrush(QJsonObject json);
    void signalSetJsonShape(QVariantMap params);
    void signalSetBackGroundProperty(QString strID, QVariantMap param);

protected:
    void changeEvent(QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Moves the dialog a little to the left while it is active and back when
    // it is not, so that the change of focus is seen on a frameless window.
    void changeDialogEffect(bool active);
    void notifyOtherDocInfo(QJsonObject info);
    void requestPenProperty();
    void placeFrameAndPage();
    void readCommon(bool languageAsKey);
    void readPage();
    void readShortcut();

    ILmConfigManager *m_configManager = nullptr;
    ILmActionsManager *m_actionsManager = nullptr;
    ILmApplication *m_application = nullptr;
    QVariantMap m_commonMap;
    QVariantMap m_pageMap;
    QVariantMap m_styleMap;
    QVariantMap m_shortcutMap;
    QJsonObject m_penJson;
    QJsonObject m_penSnapshot;
    QMap<QString, QVariant> m_params;
    double m_scaleFactor = 1.0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    bool m_runOnScreen = false;
    bool m_active = false;
    QFrame *m_frame = nullptr;
    QQuickWidget *m_quick = nullptr;
};
