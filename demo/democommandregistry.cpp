/*
 * Keeps commands by identifier and relays every command's started and executed signals as its own.
 */
#include "democommandregistry.h"

DemoCommandRegistry::DemoCommandRegistry(QObject *parent)
    : QObject(parent)
{
}

ILmAction *DemoCommandRegistry::getAction(QString commandId)
{
    return command(commandId);
}

DemoCommand *DemoCommandRegistry::add(const QString &id, const char *label, DemoCommand::Handler handler)
{
    auto *cmd = new DemoCommand(id, label, std::move(handler), this);
    connect(cmd, &DemoCommand::started, this, &DemoCommandRegistry::commandStarted);
    connect(cmd, &DemoCommand::executed, this, &DemoCommandRegistry::commandExecuted);
    // A second add with the same id replaces the first in lookups; the first stays a child of the
    // registry.
    m_commands.insert(id, cmd);
    return cmd;
}

DemoCommand *DemoCommandRegistry::command(const QString &id) const
{
    return m_commands.value(id, nullptr);
}

void DemoCommandRegistry::retranslate()
{
    for (DemoCommand *command : qAsConst(m_commands))
        command->retranslate();
}
