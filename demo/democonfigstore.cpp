#include "democonfigstore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

DemoConfigStore::DemoConfigStore(const QString &filePath)
    : m_filePath(filePath)
{
    m_defaults.insert(QStringLiteral("frameProportion"), QStringLiteral("16:9"));
    m_values = m_defaults;
    load();
}

void DemoConfigStore::load()
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning("settings file %s is not valid JSON (%s); using defaults", qPrintable(m_filePath),
                 qPrintable(error.errorString()));
        return;
    }
    const QVariantMap stored = doc.object().toVariantMap();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_values.insert(it.key(), it.value());
}

void DemoConfigStore::save()
{
    QDir().mkpath(QFileInfo(m_filePath).path());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("cannot write settings to %s: %s", qPrintable(m_filePath), qPrintable(file.errorString()));
        return;
    }
    file.write(QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson());
    if (!file.commit())
        qWarning("cannot write settings to %s: %s", qPrintable(m_filePath), qPrintable(file.errorString()));
}

void DemoConfigStore::resetToDefaults()
{
    m_values = m_defaults;
    save();
}

QVariant DemoConfigStore::getValue(QString key)
{
    return m_values.value(key);
}

void DemoConfigStore::setMapValue(QString key, QVariantMap value)
{
    m_values.insert(key, value);
    save();
}

void DemoConfigStore::setValue(QString key, QVariant value)
{
    m_values.insert(key, value);
    save();
}

ILmConfigManager *DemoConfigStore::getConfigManager()
{
    return this;
}
