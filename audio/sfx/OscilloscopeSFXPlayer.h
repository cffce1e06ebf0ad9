#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/math/FloatRange.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace engine
{
class AudioDistortionFilter;
class AudioLowPassFilter;
}  // namespace engine

namespace holms
{
class HoldMomentSplineMarker;

/// Four oscillator tones blended by an animated tone value: its whole part names the lower tone, its
/// fraction the mix towards the next. Two voice slots (lower, upper) hand their voices over when the tone
/// steps by one, so a step never restarts a sounding tone. Low-pass curves shape the pair, a clock fades
/// them in, and a distortion rises as a hidden hold moment is approached, until it is found.
class OscilloscopeSFXPlayer : public engine::Behaviour, public IConfigurableStartTime
{
public:
    enum class Tone : int32_t
    {
        None = 0,
        One = 1,
        Two = 2,
        Three = 3,
        Four = 4,
    };

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    float GetStartTime() const override { return _startTime; }
    void SetStartTime(float value) override { _startTime = value; }
    TimeType GetTimeScale() const override { return _timeScale; }
    void SetTimeScale(TimeType value) override { _timeScale = value; }

    /// A hidden hold moment's hint: the distortion follows its progress (0..1).
    void HandleHoldMomentHintAmountChanged(float hintAmount, float hintProgress);
    /// The hold moment is found: the distortion falls back for good.
    void HandleFoundHoldMoment(HoldMomentSplineMarker* marker);

    template <class V>
    void Fields(V& v)
    {
        v("tone1", tone1);
        v("tone2", tone2);
        v("tone3", tone3);
        v("tone4", tone4);
        v("wantedTone", wantedTone);
        v("lowPassCurve1To2", lowPassCurve1To2);
        v("lowPassCurve2To3", lowPassCurve2To3);
        v("lowPassCurve3To4", lowPassCurve3To4);
        v("lowPassCurve4", lowPassCurve4);
        v("distortionRange", distortionRange);
        v("volumeActiveDuration", volumeActiveDuration);
        v("volumeCurve", volumeCurve);
        v("_startTime", _startTime);
        v("_timeScale", _timeScale);
    }

    std::string tone1 = "Oscillator01";
    std::string tone2 = "Oscillator02";
    std::string tone3 = "Oscillator03";
    std::string tone4 = "Oscillator04";
    /// Normally 1..4; set by the scene's animation.
    float wantedTone = 0.0f;
    /// Cut-off curves in hertz for the band from tone 1, 2 and 3, and for tone 4 alone.
    engine::AnimationCurve lowPassCurve1To2;
    engine::AnimationCurve lowPassCurve2To3;
    engine::AnimationCurve lowPassCurve3To4;
    engine::AnimationCurve lowPassCurve4;
    /// The distortion level from no hint to a full hint.
    FloatRange distortionRange{0.0f, 0.7f};
    const engine::AnimationCurve* currentLowPassCurve = nullptr;
    Tone currentTone = Tone::None;
    std::optional<engine::PlaySoundResult> currentToneSound;
    engine::Ref<engine::AudioLowPassFilter> currentLowPassFilter;
    std::optional<engine::PlaySoundResult> nextToneSound;
    engine::Ref<engine::AudioLowPassFilter> nextLowPassFilter;
    /// Found or added once, on the first voice of tone 3.
    engine::Ref<engine::AudioDistortionFilter> distortionFilter;
    /// Clock seconds over which the volume curve runs from the start time.
    float volumeActiveDuration = 0.0f;
    engine::AnimationCurve volumeCurve;
    bool peakActive = true;
    float peakStrength = 0.0f;

private:
    struct Slot
    {
        std::optional<engine::PlaySoundResult>& sound;
        engine::Ref<engine::AudioLowPassFilter>& filter;
    };
    Slot Lower() { return {currentToneSound, currentLowPassFilter}; }
    Slot Upper() { return {nextToneSound, nextLowPassFilter}; }
    void ChangeTone(int32_t tone);
    void StartTone(int32_t tone, Slot slot);
    static void StopSlot(Slot slot);
    const std::string& ToneName(int32_t tone) const;

    float _startTime = 0.0f;
    TimeType _timeScale = TimeType::StageTime;
};
ENUM_NAMES(OscilloscopeSFXPlayer::Tone, None, One, Two, Three, Four)

}  // namespace holms
