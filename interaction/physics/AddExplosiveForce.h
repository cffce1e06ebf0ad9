#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace holms
{
/// When enabled, blasts every body with a collider inside its sphere collider (on `collideLayer`) away
/// from its centre, optionally breaking their joints first.
class AddExplosiveForce : public engine::Behaviour
{
public:
    void OnEnable() override;

    template <class V>
    void Fields(V& v)
    {
        v("power", power);
        v("upwardsModifier", upwardsModifier);
        v("breakJointsFirst", breakJointsFirst);
        v("usePowerAsAMultipleOfMass", usePowerAsAMultipleOfMass);
        v("collideLayer", collideLayer);
    }

    /// Newton seconds at the centre.
    float power = 10.0f;
    float upwardsModifier = 3.0f;
    bool breakJointsFirst = false;
    bool usePowerAsAMultipleOfMass = false;
    /// Layer mask; none by default.
    int32_t collideLayer = 0;
};

}  // namespace holms
