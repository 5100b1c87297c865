#pragma once

#include <QMetaType>
#include <QString>

// The canvas's active tool module.
class ILmModule
{
public:
    virtual ~ILmModule() = default;

    // "ID_MODULE_ROVER" while roaming.
    virtual QString getModuleName() = 0;
    virtual QString getModuleId() = 0;
};

Q_DECLARE_METATYPE(ILmModule *)
