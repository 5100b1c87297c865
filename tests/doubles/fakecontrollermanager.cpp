/*
 * Returns public fields so tests steer each answer: the active controller is the embedded one
 * unless hasController is false, then nullptr, and setEditing both stores the flag and counts its
 * calls.
 */
#include "fakecontrollermanager.h"

void FakeController::setEditing(const bool &value)
{
    editing = value;
    ++setEditingCalls;
}

bool FakeController::isEditing() { return editing; }

ILmSoftWareUpdate *FakeServiceProvider::getSoftWareUpdate() { return update; }

ILmModule *FakeControllerManager::getCurrentModule() { return module; }
ILmController *FakeControllerManager::getActiveController() { return hasController ? &controller : nullptr; }
ILmServiceProvider *FakeControllerManager::getServiceProvider() { return &provider; }
