/*
 * Keeps settings in a map and logs every call: reads as keys in order, writes as key and value
 * pairs, and saves and resets as counts; the object also serves as its own application.
 */
#include "fakeconfigmanager.h"

void FakeConfigManager::save() { ++saves; }

void FakeConfigManager::resetToDefaults()
{
    ++resets;
    values = defaults;
}

QVariant FakeConfigManager::getValue(QString key)
{
    reads.append(key);
    return values.value(key);
}

void FakeConfigManager::setMapValue(QString key, QVariantMap value)
{
    values.insert(key, value);
    writes.append(qMakePair(key, QVariant(value)));
}

void FakeConfigManager::setValue(QString key, QVariant value)
{
    values.insert(key, value);
    writes.append(qMakePair(key, value));
}

ILmConfigManager *FakeConfigManager::getConfigManager() { return this; }
