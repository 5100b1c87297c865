#pragma once

#include "democommand.h"
#include "ilmactionsmanager.h"

#include <QHash>
#include <QObject>

// The demo host's command registry: the module looks commands up here by
// identifier; unknown identifiers answer null, as in a real host.
class DemoCommandRegistry : public QObject, public ILmActionsManager
{
    Q_OBJECT
public:
    explicit DemoCommandRegistry(QObject *parent = nullptr);

    ILmAction *getAction(QString commandId) override;

    // `label`: English words marked QT_TRANSLATE_NOOP("DemoCommand", "…").
    DemoCommand *add(const QString &id, const char *label, DemoCommand::Handler handler);
    DemoCommand *command(const QString &id) const;
    // Every command's label in the language of the moment.
    void retranslate();

Q_SIGNALS:
    // Every command run, for the window's status line.
    void commandStarted(const QString &id);
    void commandExecuted(const QString &id, const QJsonObject &params);

private:
    QHash<QString, DemoCommand *> m_commands;
};
