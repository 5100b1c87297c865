#pragma once

#include "ilmaction.h"

#include <QAction>
#include <QObject>

#include <functional>

// One command of the demo host: a QAction carrying "ID" for menus and a
// handler that does the work with the command's JSON parameters. Its label
// is English words, translated in the "DemoCommand" context: mark them with
// QT_TRANSLATE_NOOP("DemoCommand", "…").
class DemoCommand : public QObject, public ILmAction
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QJsonObject &)>;

    DemoCommand(const QString &id, const char *label, Handler handler, QObject *parent = nullptr);

    // The label in the language of the moment.
    void retranslate();

    QObject *getObject() override;
    QAction *getQAction() override;
    void setParameters(const QJsonObject &params) override;
    void execute(QJsonObject params) override;
    void execute() override;

Q_SIGNALS:
    void started(const QString &id);
    void executed(const QString &id, const QJsonObject &params);

private:
    QAction *m_action;
    const char *m_label;
    Handler m_handler;
    QJsonObject m_parameters;
};
