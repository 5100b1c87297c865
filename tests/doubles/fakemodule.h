/*
 * A module whose name and id are public fields, empty unless the constructor or a test sets them.
 */
#pragma once

#include "ilmmodule.h"

class FakeModule : public ILmModule
{
public:
    FakeModule(const QString &name = QString(), const QString &id = QString()) : name(name), id(id) {}

    QString getModuleName() override;
    QString getModuleId() override;

    QString name;
    QString id;
};
