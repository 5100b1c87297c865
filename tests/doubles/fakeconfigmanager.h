#pragma once

#include "ilmapplication.h"
#include "ilmconfigmanager.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

// An in-memory settings store that records reads (in their order), writes,
// saves and resets.
class FakeConfigManager : public ILmConfigManager, public ILmApplication
{
public:
    void save() override;
    void resetToDefaults() override;
    QVariant getValue(QString key) override;
    void setMapValue(QString key, QVariantMap value) override;
    void setValue(QString key, QVariant value) override;
    ILmConfigManager *getConfigManager() override;

    QVariantMap values;
    QVariantMap defaults;
    QStringList reads;
    QList<QPair<QString, QVariant>> writes;
    int saves = 0;
    int resets = 0;
};
