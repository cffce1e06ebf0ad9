#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
/// Turns a head towards a target while the animator plays one state, easing in and out by at most 0.02
/// a frame and letting go when the target leaves the allowed cone.
class HeadTargetIK : public engine::Behaviour
{
public:
    static constexpr float kBlendPerFrame = 0.02f;

    /// Normalises `limitDirection`.
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("activeState", activeState);
        v("lookTarget", lookTarget);
        v("headOverride", headOverride);
        v("angleOffset", angleOffset);
        v("limitDirection", limitDirection);
        v("limitStrictness", limitStrictness);
        v("maxBlend", maxBlend);
    }

    engine::Ref<engine::Animator> animator;
    /// The layer-0 state during which the head turns.
    std::string activeState = "wake_idle";
    engine::Ref<engine::Transform> lookTarget;
    /// The head; this object's transform when empty.
    engine::Ref<engine::Transform> headOverride;
    /// Euler degrees added after the turn.
    engine::Vector3 angleOffset{0.0f};
    /// World direction the look is allowed around.
    engine::Vector3 limitDirection{0.0f, 0.0f, 1.0f};
    /// 0 allows every direction, 1 only `limitDirection` itself.
    float limitStrictness = 0.0f;
    float maxBlend = 1.0f;
    /// The current blend.
    float ikValue = 0.0f;
};

}  // namespace holms
