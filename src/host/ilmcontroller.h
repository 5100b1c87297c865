/*
 * Pure interface for a canvas tool that can be put into editing.
 */
#pragma once

class ILmController
{
public:
    virtual ~ILmController() = default;

    virtual void setEditing(const bool &editing) = 0;
    virtual bool isEditing() = 0;
};
