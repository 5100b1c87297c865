/*
 * Returns the presentation and the partial-load flag as stored.
 */
#include "fakepresentationdata.h"

ILmPresentation *FakePresentationData::getPresentation() { return presentation; }
bool FakePresentationData::isPartialLoad() { return partialLoad; }
