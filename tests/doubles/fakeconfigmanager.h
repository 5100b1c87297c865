#pragma once

#include "ilmapplication.h"
#include "ilmconfigmanager.h"

#include <QList>
#include <QPair>
#include <QVariantMap>

// An in-memory settings store that records writes and saves.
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
    QList<QPair<QString, QVariant>> writes;
    int saves = 0;
    int resets = 0;
};
