#pragma once

// Designer components around the engine's animator: a treadmill, an integer cycler, a trigger and bool
// relay, an integer pusher, a relay fixer, and two that serve only the editor.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Moves its object along its world forward axis, from the world origin, as a looping state plays.
class AnimatorTreadmill : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("distanceToLoopOver", distanceToLoopOver);
        v("loopCount", loopCount);
        v("animatorLayer", animatorLayer);
    }

    /// World units per unit of normalised state time.
    float distanceToLoopOver = 1.0f;
    /// Normalised time after which the position wraps.
    float loopCount = 3.0f;
    int32_t animatorLayer = 0;
    /// Seconds since the position last wrapped, and the longest seen.
    float timer = 0.0f;
    float maxTime = 0.0f;
    engine::Ref<engine::Animator> _animator;

private:
    float lastTime = 0.0f;
};

/// Cycles an integer parameter through a list of values.
class AnimatorIntCycle : public engine::Behaviour
{
public:
    void Start() override;

    int32_t index() const { return _index; }
    /// Stores the index and sends the value at it (wrapped into the list).
    void index(int32_t value);
    /// The next index, with a truncating remainder (a negative start stays negative).
    void IncrementValue();

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("intVariable", intVariable);
        v("values", values);
        v("_index", _index);
    }

    engine::Ref<engine::Animator> animator;
    int32_t intVariable = 0;
    std::vector<int32_t> values;
    int32_t _index = 0;

private:
    void Send() const;
};

/// Sets triggers and bools by name, for animation and UI events. A present animator is addressed even
/// when disabled or not initialised.
class AnimatorSendTrigger : public engine::Behaviour
{
public:
    void SendTrigger(std::string_view name) const;
    void SetBoolean(std::string_view name, bool value) const;
    void SetBooleanTrue(std::string_view name) const { SetBoolean(name, true); }
    void SetBooleanFalse(std::string_view name) const { SetBoolean(name, false); }

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
    }

    engine::Ref<engine::Animator> animator;
};

/// Pushes `value` into an integer parameter whenever it changes (so 0 is sent only after another value).
class AnimatorSetInt : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("intValue", intValue);
        v("value", value);
    }

    engine::Ref<engine::Animator> animator;
    int32_t intValue = 0;
    int32_t value = 0;

private:
    int32_t _value = 0;
};

/// Points a trigger relay at the animator of the relay's parent.
class FixAnimatorReveal : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("triggerToFix", triggerToFix);
    }

    engine::Ref<AnimatorSendTrigger> triggerToFix;
};

/// Editor tooling: takes the legacy clip of its object; the editor scales its keys.
class ScaleAnimationKeys : public engine::Behaviour
{
public:
    void Start() override;

    engine::Ref<engine::AnimationClip> clip;
};

/// Editor tooling: poses its object from a clip outside play; nothing in the game.
class EditorSampleAnimation : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("sampleTime", sampleTime);
        v("update", update);
    }

    engine::Ref<engine::AnimationClip> clip;
    float sampleTime = 0.0f;
    bool update = false;
};

}  // namespace holms
