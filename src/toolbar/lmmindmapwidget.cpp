/*
 * Shows three mind-map choices as buttons in one row of a frameless tool window. initUi builds the
 * frame through LmButtonPanel and adds a button per id. A click hides the panel and runs the
 * single ID_ITEM_MINDMAP command with the clicked id as infoProperty, so one command serves all
 * three buttons, told apart by that parameter. Deactivation or Escape hides the panel, and a
 * language change relabels the buttons from their ID.
 */
#include "lmmindmapwidget.h"

#include "ilmaction.h"
#include "ilmactionsmanager.h"
#include "lmbuttonpanel.h"
#include "lmwidgethelper.h"

#include <QEvent>
#include <QGridLayout>
#include <QJsonObject>
#include <QPixmap>
#include <QToolButton>

LmMindmapWidget::LmMindmapWidget(ILmActionsManager *actionsManager, QWidget *parent)
    : QWidget(parent)
    , actionsManager(actionsManager)
    , ids({QStringLiteral("ID_MINDMAP_LOGIC"), QStringLiteral("ID_MINDMAP_ORGANIZATION"),
           QStringLiteral("ID_MINDMAP_FISHGRAPH")})
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The scale is read through LmWidgetHelper with 1.0 passed in; every size below follows it.
    scaleFactor = LmWidgetHelper::scaleFactor(1.0);
    // Named here so that the catalogues collect them.
    tr("ID_MINDMAP_LOGIC");
    tr("ID_MINDMAP_ORGANIZATION");
    tr("ID_MINDMAP_FISHGRAPH");
}

QVector<QToolButton *> LmMindmapWidget::panelButtons() const { return buttons; }

void LmMindmapWidget::initUi()
{
    QGridLayout *grid = LmButtonPanel::buildFrame(this, scaleFactor);
    for (int i = 0; i < ids.size(); ++i) {
        QToolButton *button = addButton(ids.at(i));
        buttons.append(button);
        // Row 0, column i: logic, organization and fish graph from left to right.
        grid->addWidget(button, 0, i);
    }
}

QToolButton *LmMindmapWidget::addButton(QString id)
{
    const double s = scaleFactor;
    auto *button = new QToolButton(this);
    button->setProperty("ID", id);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(false);
    button->setFixedSize(LmWidgetHelper::scaled(s, 72), LmWidgetHelper::scaled(s, 72));
    // Set even when the file is missing: the button then shows no icon.
    button->setIcon(QIcon(QPixmap(LmWidgetHelper::iconPath(QStringLiteral("imageDir:/64_64/"), id))));
    // The icon box is 48 wide by 32 high, scaled, inside a 72-pixel square button.
    button->setIconSize(QSize(LmWidgetHelper::scaled(s, 48), LmWidgetHelper::scaled(s, 32)));
    button->setStyleSheet(LmButtonPanel::buttonStyleSheet(s));
    LmButtonPanel::setElidedText(button, tr(id.toLatin1().constData()));
    connect(button, SIGNAL(clicked(bool)), this, SLOT(btnPanelClicked(bool)));
    return button;
}

void LmMindmapWidget::btnPanelClicked(bool checked)
{
    Q_UNUSED(checked)
    const QString id = LmButtonPanel::takeClick(this, sender());
    // With a sender that is not a tool button nothing happens and the panel stays; a missing
    // ID_ITEM_MINDMAP command still leaves the panel hidden.
    if (id.isEmpty())
        return;
    ILmAction *action = actionsManager ? actionsManager->getAction(QStringLiteral("ID_ITEM_MINDMAP")) : nullptr;
    if (!action)
        return;
    // The parameters go straight to execute, whereas the media panel runs each button's own
    // command with no parameters.
    action->execute(QJsonObject{{QStringLiteral("scenario"), QStringLiteral("ID_SCENARIO_PREPARING")},
                                {QStringLiteral("eventid"), QStringLiteral("ID_ITEM_MINDMAP")},
                                {QStringLiteral("from"), QStringLiteral("ID_APP_WHITBOARD")},
                                {QStringLiteral("property"), QJsonObject{{QStringLiteral("infoProperty"), id}}}});
}

void LmMindmapWidget::retranslateUi()
{
    for (QToolButton *button : findChildren<QToolButton *>())
        LmButtonPanel::setElidedText(button, tr(button->property("ID").toString().toLatin1().constData()));
}

void LmMindmapWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

bool LmMindmapWidget::event(QEvent *event)
{
    // The panel is hidden on deactivation or Escape after the base handling, and the event then
    // counts as handled.
    const bool handled = QWidget::event(event);
    return LmButtonPanel::hideOnDeactivation(this, event) || handled;
}
