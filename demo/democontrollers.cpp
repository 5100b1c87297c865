/*
 * Switches the current module among selecting, roaming and one tool slot, emitting moduleSwitched
 * on every switch; the manager is also its own controller and service provider.
 */
#include "democontrollers.h"

DemoControllerManager::DemoControllerManager(QObject *parent)
    : QObject(parent)
{
}

ILmModule *DemoControllerManager::getCurrentModule() { return m_current; }
ILmController *DemoControllerManager::getActiveController() { return this; }
ILmServiceProvider *DemoControllerManager::getServiceProvider() { return this; }
void DemoControllerManager::setEditing(const bool &editing) { m_editing = editing; }
bool DemoControllerManager::isEditing() { return m_editing; }
ILmSoftWareUpdate *DemoControllerManager::getSoftWareUpdate() { return m_update; }
void DemoControllerManager::setSoftWareUpdate(ILmSoftWareUpdate *update) { m_update = update; }
// Roaming is recognised by pointer, so only setRoaming(true) makes this true.
bool DemoControllerManager::isRoaming() const { return m_current == &m_rover; }

void DemoControllerManager::setRoaming(bool roaming)
{
    // setRoaming(false) returns to selecting, also when a drawing tool was in force.
    m_current = roaming ? static_cast<ILmModule *>(&m_rover) : &m_select;
    Q_EMIT moduleSwitched(m_current);
}

void DemoControllerManager::setToolModule(const QString &name, const QString &id)
{
    m_tool = DemoModule(name, id);
    m_current = &m_tool;
    Q_EMIT moduleSwitched(m_current);
}
