#pragma once

#include <QString>

class ILmAction;

// The host's command registry.
class ILmActionsManager
{
public:
    virtual ~ILmActionsManager() = default;

    // Null when the host has no such command; callers skip it silently.
    virtual ILmAction *getAction(QString commandId) = 0;
};
