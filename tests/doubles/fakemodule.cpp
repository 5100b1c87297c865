/*
 * Returns the name and id held in public fields.
 */
#include "fakemodule.h"

QString FakeModule::getModuleName() { return name; }
QString FakeModule::getModuleId() { return id; }
