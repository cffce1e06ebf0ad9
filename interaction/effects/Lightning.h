/*
 * Two behaviours that together stage a lightning effect: one shows and sounds a chain, the other
 * steers up to three such chains. What links them is the pair of values a chain stores, lightning
 * and jitter; the setters only store them, and the chain's Update and hum routine act on them
 * later. Members listed in Fields are open to content, while those left out, such as timers, flags
 * and the state of the hum, exist only at run time.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/math/FloatRange.h"
#include "rendering/materials/LerpMaterialBlockProperty.h"
#include "stagetime/holds/StartObjectsFromSyncMarker.h"

namespace holms
{
/// Lightning between objects: strike meshes that grow one after another as `lerpValue` passes through
/// their ranges, and a humming sound whose low-pass cutoff opens with the value and closes as it fades.
/// Content animates `lerpValue`.
class LightningChain : public engine::Behaviour
{
public:
    /// One strike mesh and the part of the lightning value over which it grows.
    struct LightningChild
    {
        template <class V>
        void Fields(V& v)
        {
            v("renderer", renderer);
            v("range", range);
        }

        engine::Ref<engine::Renderer> renderer;
        FloatRange range;
        // Empty until the first UpdateStrikes, then reused for every later update.
        std::optional<engine::MaterialPropertyBlock> mtlBlock;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float lerpValue() const { return _lerpValue; }
    // Does not clamp. A value above 1 is stored as given, and TargetFrequency then answers 0.
    void SetLerpValue(float value) { _lerpValue = value; }
    float jitterLerp() const { return _jitterLerp; }
    void SetJitterLerp(float value) { _jitterLerp = value; }
    // Does not keep the chain quiet: the hum returns on the next step if the value still calls for
    // it.
    void StopLightningHoldSound();
    /// The cutoff the hum aims for this frame; 0 while the chain is off or its value is outside 0..1.
    float TargetFrequency() const;
    // Meaningful only while IsHumming, as it is not reset when the hum stops.
    float CurrentFrequency() const { return currentFrequency; }
    // True from the step that finds a voice until the filter reference is cleared or its filter is
    // destroyed.
    bool IsHumming() const { return lowPassFilter.Get() != nullptr; }

    template <class V>
    void Fields(V& v)
    {
        v("StartPoint", StartPoint);
        v("lightningHoldSound", lightningHoldSound);
        v("lowPassFilterRange", lowPassFilterRange);
        v("frequencyChangePerSecond", frequencyChangePerSecond);
        v("filterCurve", filterCurve);
        v("lerpProperties", lerpProperties);
        v("jitterProperty", jitterProperty);
        v("_lerpValue", _lerpValue);
        v("_jitterLerp", _jitterLerp);
        v("startOffset", startOffset);
        v("strikes", strikes);
    }

    // Name of the shader property that receives startOffset.
    std::string StartPoint = "_StartPoint";
    std::string lightningHoldSound = "LightningHold";
    /// Hz; the lower end also means silent.
    FloatRange lowPassFilterRange{10.0f, 10000.0f};
    // Hz per second of unscaled time, for opening and closing alike.
    float frequencyChangePerSecond = 22000.0f;
    // Maps the lightning value to a position within lowPassFilterRange.
    engine::AnimationCurve filterCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Driven by each strike's progress through its own range.
    std::vector<LerpMaterialBlockProperty> lerpProperties;
    // Driven by _jitterLerp directly, without regard to a strike's range.
    std::vector<LerpMaterialBlockProperty> jitterProperty;
    float _lerpValue = 1.0f;
    float _jitterLerp = 1.0f;
    // On the alternative chain, LightningBuildup holds this at 0 during the build-up and sets it
    // to the falling value during the fade.
    float startOffset = 0.0f;
    std::vector<LightningChild> strikes;

private:
    void UpdateStrikes();
    void HumStep();
    // Static and given a reference, because it runs on the TaskRunner and can outlive the chain.
    static engine::Routine HumRoutine(engine::Ref<LightningChain> chain);

    engine::RoutineHandle humRoutine;
    engine::Ref<TaskRunner> humRunner;
    engine::Ref<engine::AudioLowPassFilter> lowPassFilter;
    std::optional<engine::PlaySoundResult> humPlay;
    // The fade steps from this value; it is never read back from the filter.
    float currentFrequency = 0.0f;
};

/// Grows decorative and alternative lightning from the main chain, and once the main lightning has
/// stayed in the hot range for `altBuildupDuration` fires one strike of the alternative lightning.
class LightningBuildup : public engine::Behaviour
{
public:
    void Update() override;
    bool CanDoAltStrike() const;
    // Moves one chain by a single frame's step, so it has to be called once per frame for the
    // blend times to hold.
    void BuildLighting(LightningChain& chain, const FloatRange& range, float target, float lerpTime,
                       float lerpOff);
    bool IsStriking() const { return striking; }

    template <class V>
    void Fields(V& v)
    {
        v("resetAltStrike", resetAltStrike);
        v("mainLightning", mainLightning);
        v("decoLightning", decoLightning);
        v("decoLerpTime", decoLerpTime);
        v("decoLerpTimeOff", decoLerpTimeOff);
        v("rangeToBuildDecoStrike", rangeToBuildDecoStrike);
        v("altLightning", altLightning);
        v("rangeToBuildAltStrike", rangeToBuildAltStrike);
        v("altBuildupDuration", altBuildupDuration);
        v("buildUpCurve", buildUpCurve);
        v("offLerpTime", offLerpTime);
        v("strikeCurve", strikeCurve);
        v("strikeDuration", strikeDuration);
        v("onlyDoAltIfSceneObjectIsActive", onlyDoAltIfSceneObjectIsActive);
        v("FsmEvent", FsmEvent);
        v("globalFsmEvent", globalFsmEvent);
        v("sendEventToFSM", sendEventToFSM);
        v("killLightningEffectsOnStrike", killLightningEffectsOnStrike);
        v("killStartTimeOfConnectedObjects", killStartTimeOfConnectedObjects);
        v("killSceneObjects", killSceneObjects);
        v("disableComponents", disableComponents);
    }

    // When false, didStrike is never cleared and this object strikes once.
    bool resetAltStrike = false;
    engine::Ref<LightningChain> mainLightning;
    engine::Ref<LightningChain> decoLightning;
    // Divides the frame time to give an easing rate, so the chain nears its goal over this time
    // but does not arrive exactly then.
    float decoLerpTime = 1.0f;
    float decoLerpTimeOff = 0.333f;
    FloatRange rangeToBuildDecoStrike{0.0f, 1.0f};
    engine::Ref<LightningChain> altLightning;
    // The upper end also arms globalFsmEvent again, so it must stay below 1; otherwise Update
    // would broadcast on every frame that the main value is at 1.
    FloatRange rangeToBuildAltStrike{0.5f, 0.8f};
    float altBuildupDuration = 4.0f;
    engine::AnimationCurve buildUpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float offLerpTime = 1.0f;
    // Seconds since the main value entered the range. It is kept through a strike and cleared on
    // leaving.
    float timeInHotRange = 0.0f;
    // Blocks further strikes and also holds the decorative chain's goal at 0.
    bool didStrike = false;
    bool sentEvent = false;
    // Sampled from 0 to 1 over strikeDuration. The default stays at 1, so the strike shows at full
    // strength throughout.
    engine::AnimationCurve strikeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float strikeDuration = 0.1f;
    ActivatedSceneObject onlyDoAltIfSceneObjectIsActive;
    std::string FsmEvent = "LIGHTNING_STIKE";
    std::string globalFsmEvent = "LIGHTNING_EFFECT";
    engine::Ref<engine::StateMachine> sendEventToFSM;
    // Gates the three members below; when false a strike leaves them all untouched.
    bool killLightningEffectsOnStrike = false;
    engine::Ref<StartObjectsFromSyncMarker> killStartTimeOfConnectedObjects;
    std::vector<engine::Ref<engine::GameObject>> killSceneObjects;
    std::vector<engine::Ref<engine::Component>> disableComponents;

private:
    engine::Routine Strike();
    // True while Strike runs, whereas didStrike stays set after it ends.
    bool striking = false;
};

}  // namespace holms
