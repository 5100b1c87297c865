#pragma once

#include <QJsonObject>

class QObject;
class QAction;

// One host command. The module runs it by identifier through ILmActionsManager.
class ILmAction
{
public:
    virtual ~ILmAction() = default;

    // Sender for QObject::connect and carrier of dynamic properties.
    virtual QObject *getObject() = 0;
    // The action that stands for the command in menus; it carries "ID".
    virtual QAction *getQAction() = 0;
    // Parameters for the next execute().
    virtual void setParameters(const QJsonObject &params) = 0;
    virtual void execute(QJsonObject params) = 0;
    virtual void execute() = 0;
};
