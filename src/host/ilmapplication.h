/*
 * Pure interface through which the host exposes its settings store.
 */
#pragma once

class ILmConfigManager;

class ILmApplication
{
public:
    virtual ~ILmApplication() = default;

    virtual ILmConfigManager *getConfigManager() = 0;
};
