/*
 * Pure interface that hands out the host's software-update service.
 */
#pragma once

class ILmSoftWareUpdate;

class ILmServiceProvider
{
public:
    virtual ~ILmServiceProvider() = default;

    virtual ILmSoftWareUpdate *getSoftWareUpdate() = 0;
};
