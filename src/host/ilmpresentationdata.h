#pragma once

class ILmPresentation;

class ILmPresentationData
{
public:
    virtual ~ILmPresentationData() = default;

    virtual ILmPresentation *getPresentation() = 0;
    // True when the host builds slide content on demand.
    virtual bool isPartialLoad() = 0;
};
