#pragma once

#include <cstdint>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Plays a layer's states by accumulated clock time, each state keeping its own timer: leaving a state
/// and coming back to it without a transition continues where it was, entering it through a transition
/// starts it from 0.
class AnimationAccumulator : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Poses the layer at `timer` seconds into its state (into the next one, from 0, during a transition).
    void UpdateTimer(float timer);

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("animationSpeed", animationSpeed);
        v("acculumulateTime", acculumulateTime);
        v("startPaused", startPaused);
        v("startAnimationAtTime", startAnimationAtTime);
        v("animLayerIndex", animLayerIndex);
    }

    engine::Ref<engine::Animator> animator;
    float animationSpeed = 1.0f;
    TimeType acculumulateTime = TimeType::StageTime;
    bool startPaused = false;
    /// Seconds into the state at the start (and always, outside play).
    float startAnimationAtTime = 0.0f;
    float timer = 0.0f;
    int32_t animLayerIndex = 0;
    /// Accumulated seconds per state, by short-name hash.
    std::map<int32_t, float> stateTimers;

private:
    engine::Animator* UsableAnimator() const;
};

}  // namespace holms
