/*
 * Pure interface to the host's settings, read and written by string key; setMapValue stores a
 * whole QVariantMap under one key.
 */
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The host's settings store.
class ILmConfigManager
{
public:
    virtual ~ILmConfigManager() = default;

    virtual void save() = 0;
    virtual void resetToDefaults() = 0;
    virtual QVariant getValue(QString key) = 0;
    virtual void setMapValue(QString key, QVariantMap value) = 0;
    virtual void setValue(QString key, QVariant value) = 0;
};
