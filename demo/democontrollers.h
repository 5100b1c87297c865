/*
 * Declares the demo host's tool state: a plain module value holding a name and an id, and a
 * manager that points at one of three such values it owns. Selecting is the start state; the tool
 * slot is overwritten in place on each tool change, so the current pointer stays valid and earlier
 * tool values are not kept.
 */
#pragma once

#include "ilmcontroller.h"
#include "ilmcontrollermanager.h"
#include "ilmmodule.h"
#include "ilmserviceprovider.h"

#include <QObject>

class DemoModule : public ILmModule
{
public:
    DemoModule(const QString &name, const QString &id) : m_name(name), m_id(id) {}
    QString getModuleName() override { return m_name; }
    QString getModuleId() override { return m_id; }

private:
    QString m_name;
    QString m_id;
};

// The canvas's tools in the demo: selecting, roaming (panning the page) or
// a drawing tool.
class DemoControllerManager : public QObject, public ILmControllerManager, public ILmController, public ILmServiceProvider
{
    Q_OBJECT
public:
    explicit DemoControllerManager(QObject *parent = nullptr);

    ILmModule *getCurrentModule() override;
    ILmController *getActiveController() override;
    ILmServiceProvider *getServiceProvider() override;
    void setEditing(const bool &editing) override;
    bool isEditing() override;
    ILmSoftWareUpdate *getSoftWareUpdate() override;
    void setSoftWareUpdate(ILmSoftWareUpdate *update);

    bool isRoaming() const;
    void setRoaming(bool roaming);
    // A drawing tool in force: the module named `name` with the tool's id.
    void setToolModule(const QString &name, const QString &id);

Q_SIGNALS:
    void moduleSwitched(ILmModule *module);

private:
    DemoModule m_select{QStringLiteral("ID_MODULE_SELECT"), QStringLiteral("ID_ITEM_STROKE_SELECT")};
    DemoModule m_rover{QStringLiteral("ID_MODULE_ROVER"), QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE")};
    DemoModule m_tool{QString(), QString()};
    // Points into this object's own members, so it is never null and never owned elsewhere.
    ILmModule *m_current = &m_select;
    bool m_editing = false;
    // Null until setSoftWareUpdate is called.
    ILmSoftWareUpdate *m_update = nullptr;
};
