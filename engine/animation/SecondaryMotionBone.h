#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// The secondary-motion (spring bone) stand-in: a bone chain that would sway after its parent. Headless
/// it simulates nothing; its enabled flag and weight are what the game switches and tests read.
class SecondaryMotionBone final : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("weight", weight);
    }

    /// 0 leaves the bones to the animation, 1 is full sway.
    float weight = 1.0f;
};

}  // namespace engine
