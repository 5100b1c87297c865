#pragma once

#include "ilmactionsmanager.h"
#include "recordingaction.h"

#include <QMap>
#include <QStringList>

#include <memory>

// A command registry that knows only the identifiers it was given, and
// records every look-up (including those of unknown commands).
class RecordingActionsManager : public ILmActionsManager
{
public:
    RecordingActionsManager() = default;
    explicit RecordingActionsManager(const QStringList &ids);

    RecordingAction *add(const QString &id);
    ILmAction *getAction(QString commandId) override;

    RecordingAction *action(const QString &id) const;
    QStringList lookups;

private:
    QMap<QString, std::shared_ptr<RecordingAction>> m_actions;
};
