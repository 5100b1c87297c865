/*
 * A popup that shows the classroom tools as a Qt Quick page and turns a pick into one host action.
 * The list is built at construction and again on reserUI, and the clock timer is in it only while
 * the clock program reports itself installed. initWindows builds the page, with this object as
 * "cpptoolObj", and then the shadow frame. clickButton needs the actions manager set first;
 * otherwise a pick only hides the popup.
 */
#include "lmprepareuniversaltoolwidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "lmclockprogram.h"
#include "lmwidgethelper.h"

#include <QEvent>
#include <QJsonObject>
#include <QQuickWidget>

LmprepareUniversalToolWidget::LmprepareUniversalToolWidget(QWidget *parent)
    : LmQmlPopup(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_toolList(toolList())
{
}

LmprepareUniversalToolWidget::~LmprepareUniversalToolWidget() = default;

QStringList LmprepareUniversalToolWidget::toolList()
{
    // The order is fixed. With the clock there are 8 entries and the clock is sixth, between the
    // compass and screen capture; without it there are 7.
    QStringList tools{QStringLiteral("ID_TOOL_4545TRIANGLE"), QStringLiteral("ID_TOOL_3060TRIANGLE"),
                      QStringLiteral("ID_TOOL_RULER"), QStringLiteral("ID_TOOL_PROTRACTOR"),
                      QStringLiteral("ID_TOOL_COMPASS")};
    if (checkToolsInstall())
        tools << QStringLiteral("ID_TOOL_CLOCK_TIMER");
    tools << QStringLiteral("ID_TOOL_SCREENCAPTURER") << QStringLiteral("ID_TOOL_CURTAIN");
    return tools;
}

bool LmprepareUniversalToolWidget::checkToolsInstall()
{
    return LmClockProgram::isInstalled();
}

void LmprepareUniversalToolWidget::setILmActionsManager(ILmActionsManager *actionsManager)
{
    m_actionsManager = actionsManager;
}

void LmprepareUniversalToolWidget::setILmApplication(ILmApplication *application)
{
    m_application = application;
}

void LmprepareUniversalToolWidget::initWindows(QMap<QString, QVariant> params)
{
    // The current factor, 1.0 at first, is passed to the helper.
    m_scaleFactor = LmWidgetHelper::scaleFactor(m_scaleFactor);
    m_params = params;
    LmWidgetHelper::registerQmlComponents();
    buildView(QStringLiteral("cpptoolObj"), QUrl(QStringLiteral("qrc:/lmuniversaltool.qml")));
    const double s = m_scaleFactor;
    // The shadow margins scale with the interface: at 1.5 they are 12, 15, 7 and 4, because int
    // truncates 7.5 and 4.5.
    buildShadowFrame(s, QMargins(int(s * 8), int(s * 10), int(s * 5), int(s * 3)));
    hideWhenLeft();
}

void LmprepareUniversalToolWidget::reserUI()
{
    Q_EMIT signalListChanged(toolList());
}

int LmprepareUniversalToolWidget::getQmlWidth() { return width(); }
int LmprepareUniversalToolWidget::getQmlHeight() { return height(); }
double LmprepareUniversalToolWidget::getScaleFactory() { return m_scaleFactor; }
QStringList LmprepareUniversalToolWidget::getShapeList() { return m_toolList; }

QString LmprepareUniversalToolWidget::getActionDir()
{
    return LmWidgetHelper::iconDirUrl(QStringLiteral("imageDir:/64_64/"));
}

void LmprepareUniversalToolWidget::clickButton(QString strID)
{
    // Hiding comes first, so the popup closes even when no manager or action is there.
    hide();
    if (!m_actionsManager)
        return;
    // "Tool" carries the page's id unchanged; the other keys are the same for every pick.
    const QJsonObject tool{{QStringLiteral("scenario"), QStringLiteral("ID_SCENARIO_PREPARING")},
                           {QStringLiteral("eventid"), QStringLiteral("ID_LM_SHOW_GENERAL_TOOL")},
                           {QStringLiteral("from"), QStringLiteral("ID_APP_WHITBOARD")},
                           {QStringLiteral("Tool"), strID}};
    if (ILmAction *action = m_actionsManager->getAction(QStringLiteral("ID_LM_SHOW_GENERAL_TOOL"))) {
        action->setParameters(tool);
        action->execute();
    }
}

void LmprepareUniversalToolWidget::changeEvent(QEvent *event)
{
    LmQmlPopup::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Q_EMIT signalLanguageChanged();
}
