/*
 * Presentation data holding a presentation pointer, possibly null, and a partial-load flag that is
 * false unless set at construction or later.
 */
#pragma once

#include "ilmpresentationdata.h"

class FakePresentationData : public ILmPresentationData
{
public:
    explicit FakePresentationData(ILmPresentation *presentation = nullptr, bool partial = false)
        : presentation(presentation), partialLoad(partial) {}

    ILmPresentation *getPresentation() override;
    bool isPartialLoad() override;

    ILmPresentation *presentation = nullptr;
    bool partialLoad = false;
};
