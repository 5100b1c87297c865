/*
 * Logs each call made to a host command as a Call entry, in order. setParameters stores its JSON
 * so that a later execute() with no arguments logs those parameters as the run's input.
 * lastExecuted and executeCount scan the same log and count both execute forms.
 */
#include "recordingaction.h"

RecordingAction::RecordingAction(const QString &id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
    // The ID goes on this object and on its QAction, so code that reads it from either finds the
    // same identifier.
    setProperty("ID", id);
    m_action.setProperty("ID", id);
    m_action.setText(id);
}

QObject *RecordingAction::getObject() { return this; }
QAction *RecordingAction::getQAction() { return &m_action; }
QString RecordingAction::id() const { return m_id; }

void RecordingAction::setParameters(const QJsonObject &params)
{
    // Kept so that a later execute() logs the parameters it would run with.
    m_pending = params;
    calls.append({QStringLiteral("setParameters"), params});
}

void RecordingAction::execute(QJsonObject params)
{
    calls.append({QStringLiteral("execute(json)"), params});
}

void RecordingAction::execute()
{
    calls.append({QStringLiteral("execute()"), m_pending});
}

QJsonObject RecordingAction::lastExecuted() const
{
    // Walks from the newest entry back and returns an empty object when nothing has run.
    for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
        if (it->kind.startsWith(QLatin1String("execute")))
            return it->params;
    }
    return {};
}

int RecordingAction::executeCount() const
{
    int n = 0;
    for (const Call &call : calls)
        n += call.kind.startsWith(QLatin1String("execute")) ? 1 : 0;
    return n;
}
