#pragma once

#include "lmqmlpopup.h"
#include "quillspan_export.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

class ILmActionsManager;
class ILmApplication;

// The classroom-tool picker: set squares, ruler, protractor, compass, clock
// timer, screen capture and curtain as a grid of tiles. Picking one hides the
// window and asks the host to open that tool. The clock timer is offered only
// when the separate clock program is installed.
class QUILLSPAN_EXPORT LmprepareUniversalToolWidget : public LmQmlPopup
{
    Q_OBJECT
public:
    explicit LmprepareUniversalToolWidget(QWidget *parent = nullptr);
    ~LmprepareUniversalToolWidget() override;

    void setILmActionsManager(ILmActionsManager *actionsManager);
    void setILmApplication(ILmApplication *application);
    void initWindows(QMap<QString, QVariant> params);
    // Looks for the clock program again and hands the page the tools that
    // are there now.
    void reserUI();
    static bool checkToolsInstall();

    Q_INVOKABLE int getQmlWidth();
    Q_INVOKABLE int getQmlHeight();
    Q_INVOKABLE double getScaleFactory();
    // The tools as they were when the picker was made; reserUI() sends the
    // page a fresh list without changing this one.
    Q_INVOKABLE QStringList getShapeList();
    Q_INVOKABLE QString getActionDir();
    Q_INVOKABLE void clickButton(QString strID);

Q_SIGNALS:
    void signalListChanged(QStringList list);
    void signalLanguageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    static QStringList toolList();

    QStringList m_toolList;
    QMap<QString, QVariant> m_params;
    double m_scaleFactor = 1.0;
    ILmActionsManager *m_actionsManager = nullptr;
    ILmApplication *m_application = nullptr;
};
