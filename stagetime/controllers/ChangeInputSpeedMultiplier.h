#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Overrides the game-wide forward and backward scrub-speed multipliers while it is enabled, and puts
/// back the values it replaced when it is disabled.
class ChangeInputSpeedMultiplier : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("forwardMultiplier", forwardMultiplier);
        v("backMultiplier", backMultiplier);
    }

    float forwardMultiplier = 1.0f;
    float backMultiplier = 1.0f;
    float forwardMultiplerBefore = 1.0f;
    float backMultiplerBefore = 1.0f;

private:
    // Only a component that replaced the values puts anything back.
    bool replaced = false;
};

}  // namespace holms
