/*
 * Holds recording actions keyed by identifier, owned through shared pointers, and logs every
 * getAction request before answering it.
 */
#include "recordingactionsmanager.h"

RecordingActionsManager::RecordingActionsManager(const QStringList &ids)
{
    for (const QString &id : ids)
        add(id);
}

RecordingAction *RecordingActionsManager::add(const QString &id)
{
    auto action = std::make_shared<RecordingAction>(id);
    // QMap::insert replaces any action already stored under the same identifier.
    m_actions.insert(id, action);
    return action.get();
}

ILmAction *RecordingActionsManager::getAction(QString commandId)
{
    lookups.append(commandId);
    // An unknown identifier gives null but still appears in lookups.
    return action(commandId);
}

RecordingAction *RecordingActionsManager::action(const QString &id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->get();
}
