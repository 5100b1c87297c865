#pragma once

#include "ilmapplication.h"
#include "ilmconfigmanager.h"

#include <QString>
#include <QVariantMap>

// The demo's settings store: a JSON file over the defaults below. A write
// goes to the file at once; resetToDefaults() puts the defaults back in the
// file too, so a reset holds after a restart.
class DemoConfigStore : public ILmConfigManager, public ILmApplication
{
public:
    explicit DemoConfigStore(const QString &filePath);

    // Every setting the demo knows, as a new installation has it.
    static QVariantMap defaults();

    void save() override;
    void resetToDefaults() override;
    QVariant getValue(QString key) override;
    void setMapValue(QString key, QVariantMap value) override;
    void setValue(QString key, QVariant value) override;
    ILmConfigManager *getConfigManager() override;

private:
    void load();

    QString m_filePath;
    QVariantMap m_defaults;
    QVariantMap m_values;
};
