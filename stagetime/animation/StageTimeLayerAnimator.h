#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Runs one layer's current state by a clock's movement rather than by real time: each frame the state
/// moves on (or back) by the clock's delta, wrapping within the state, so a looping idle plays backwards
/// while the clock is scrubbed back.
class StageTimeLayerAnimator : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// The play position after moving `delta` clock seconds from `normalisedTime` in a state of
    /// `length` seconds, wrapped into 0..1 in both directions.
    static float Advance(float normalisedTime, float delta, float length);

    template <class V>
    void Fields(V& v)
    {
        v("timeType", timeType);
        v("layer", layer);
        v("animationSpeed", animationSpeed);
    }

    engine::Ref<engine::Animator> animator;
    TimeType timeType = TimeType::StageTime;
    int32_t layer = 0;
    float animationSpeed = 1.0f;
};

}  // namespace holms
