// What the object tree asks of its effect children; TsxEffect implements it.
#pragma once

#include <string>

class TsxObject;

class IsxEffect {
public:
    // Switches the effect on or off from its trigger text; Instance is the
    // object whose state changed, Trigger the state's name.
    virtual void ApplyTrigger(TsxObject* Instance, const std::string& Trigger) = 0;

protected:
    ~IsxEffect() = default;
};
