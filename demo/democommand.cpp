/*
 * Runs demo commands: the QAction's trigger calls execute(), which emits started, calls the
 * handler if there is one, then emits executed with the same parameters; both the object and its
 * action carry the "ID" property.
 */
#include "democommand.h"

DemoCommand::DemoCommand(const QString &id, const char *label, Handler handler, QObject *parent)
    : QObject(parent)
    , m_action(new QAction(this))
    , m_label(label)
    , m_handler(std::move(handler))
{
    setObjectName(id);
    setProperty("ID", id);
    m_action->setProperty("ID", id);
    connect(m_action, &QAction::triggered, this, [this] { execute(); });
    retranslate();
}

void DemoCommand::retranslate()
{
    m_action->setText(tr(m_label));
}

QObject *DemoCommand::getObject() { return this; }
QAction *DemoCommand::getQAction() { return m_action; }
void DemoCommand::setParameters(const QJsonObject &params) { m_parameters = params; }

void DemoCommand::execute(QJsonObject params)
{
    Q_EMIT started(objectName());
    if (m_handler)
        m_handler(params);
    Q_EMIT executed(objectName(), params);
}

void DemoCommand::execute()
{
    // Parameters set beforehand serve one run.
    const QJsonObject params = m_parameters;
    // The stored parameters are cleared before the handler runs, so any parameters it sets are
    // kept for the next run.
    m_parameters = QJsonObject();
    execute(params);
}
