#pragma once

#include <optional>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/math/FloatRange.h"

namespace engine
{
class AudioLowPassFilter;
}

namespace holms
{
class ManualAnimation;

/// A looping sound that runs while a hand-driven animation is past its start: its pitch and low-pass
/// cut-off follow the animation's play position. One voice at most; it stops when the position returns
/// to 0 and when the component goes.
class PlayLoopingSoundWithManualAnimation : public engine::Behaviour
{
public:
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("loopingSound", loopingSound);
        v("manualAnimation", manualAnimation);
        v("lowPassHertzCurve", lowPassHertzCurve);
        v("pitchRange", pitchRange);
    }

    /// Sound-group name.
    std::string loopingSound;
    std::optional<engine::PlaySoundResult> loopingSoundResult;
    engine::Ref<engine::AudioLowPassFilter> lowPassFilter;
    engine::Ref<ManualAnimation> manualAnimation;
    /// Play position to hertz; by default no filtering.
    engine::AnimationCurve lowPassHertzCurve = engine::AnimationCurve::Linear(0.0f, 22000.0f, 1.0f, 22000.0f);
    FloatRange pitchRange{1.0f, 1.0f};

private:
    void StopSound();
};

}  // namespace holms
