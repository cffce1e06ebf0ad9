#pragma once

#include "engine/curve/AnimationCurve.h"

namespace holms
{
/// How much narrower than the landscape view a level's portrait view is, over stage time. Each level
/// carries its own table.
class PortraitFOVSettings
{
public:
    static constexpr float DEFAULT_MULTIPLIER = 0.75f;

    template <class V>
    void Fields(V& v)
    {
        v("fovMultiplierOverTime", fovMultiplierOverTime);
    }

    engine::AnimationCurve fovMultiplierOverTime =
        engine::AnimationCurve::Constant(0.0f, 40.0f, DEFAULT_MULTIPLIER);
};

}  // namespace holms
