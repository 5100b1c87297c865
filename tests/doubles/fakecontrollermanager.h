#pragma once

#include "ilmcontroller.h"
#include "ilmcontrollermanager.h"
#include "ilmserviceprovider.h"

// The canvas's tools: a current module, an active controller that records
// setEditing, and a service provider without an update service.
class FakeController : public ILmController
{
public:
    void setEditing(const bool &value) override;
    bool isEditing() override;

    bool editing = false;
    int setEditingCalls = 0;
};

class FakeServiceProvider : public ILmServiceProvider
{
public:
    ILmSoftWareUpdate *getSoftWareUpdate() override;
    ILmSoftWareUpdate *update = nullptr;
};

class FakeControllerManager : public ILmControllerManager
{
public:
    ILmModule *getCurrentModule() override;
    ILmController *getActiveController() override;
    ILmServiceProvider *getServiceProvider() override;

    ILmModule *module = nullptr;
    FakeController controller;
    bool hasController = true;
    FakeServiceProvider provider;
};
