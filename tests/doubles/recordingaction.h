#pragma once

#include "ilmaction.h"

#include <QAction>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// A host command that remembers every call made to it.
class RecordingAction : public QObject, public ILmAction
{
    Q_OBJECT
public:
    struct Call
    {
        QString kind; // "execute(json)", "execute()" or "setParameters"
        QJsonObject params;
    };

    explicit RecordingAction(const QString &id, QObject *parent = nullptr);

    QObject *getObject() override;
    QAction *getQAction() override;
    void setParameters(const QJsonObject &params) override;
    void execute(QJsonObject params) override;
    void execute() override;

    QString id() const;
    QList<Call> calls;
    // The JSON of the last run, whichever way it was given.
    QJsonObject lastExecuted() const;
    int executeCount() const;

private:
    QString m_id;
    QAction m_action;
    QJsonObject m_pending;
};
