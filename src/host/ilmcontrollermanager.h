/*
 * Pure interface that gives the canvas's current module, its active controller and its service
 * provider, each as a raw pointer.
 */
#pragma once

class ILmModule;
class ILmController;
class ILmServiceProvider;

// The canvas's tools.
class ILmControllerManager
{
public:
    virtual ~ILmControllerManager() = default;

    virtual ILmModule *getCurrentModule() = 0;
    virtual ILmController *getActiveController() = 0;
    virtual ILmServiceProvider *getServiceProvider() = 0;
};
