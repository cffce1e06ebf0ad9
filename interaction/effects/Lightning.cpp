/*
 * Drives lightning meshes through material property blocks, hums along with them and builds up to
 * a strike. LightningBuildup reads the main chain's value each frame and writes values into the
 * decorative and alternative chains; a chain's own Update turns its stored values into shader
 * properties. The hum follows the same value in a routine that runs on the TaskRunner and not on
 * the chain, so it can fade out while the chain's object is inactive.
 */
#include "interaction/effects/Lightning.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"

namespace holms
{
void LightningChain::Start()
{
    // Once more on the task runner's next call, so strikes placed by other starters this frame show.
    engine::Ref<LightningChain> self(this);
    // Captures a reference and not this, since the chain may be gone by the time the callback
    // runs.
    TaskRunner::CallbackThisFrame(this,
                                  [self]
                                  {
                                      if (LightningChain* chain = self.Get())
                                          chain->UpdateStrikes();
                                  });
    if (TaskRunner* runner = TaskRunner::instance())
    {
        // Remembered so that OnDestroy stops the routine on the runner that owns it, if that still
        // exists.
        humRunner.Reset(runner);
        humRoutine = runner->StartRoutine(HumRoutine(self));
    }
}

void LightningChain::Update()
{
    UpdateStrikes();
}

void LightningChain::OnDestroy()
{
    // The routine belongs to the runner, so it is stopped by hand. HumStep then no longer runs to
    // close the sound, which is why the voice is stopped here too.
    if (TaskRunner* runner = humRunner.Get())
        runner->StopRoutine(humRoutine);
    humRoutine = {};
    StopLightningHoldSound();
}

// Turns the chain's one value into each strike's own progress through its range, so ranges laid
// end to end make the strikes grow in turn. Jitter and start offset are the same for all strikes.
void LightningChain::UpdateStrikes()
{
    const int startPoint = engine::Shader::PropertyToID(StartPoint);
    for (LightningChild& strike : strikes)
    {
        if (!strike.mtlBlock)
            strike.mtlBlock.emplace();
        const float local = strike.range.GetParamClamped(_lerpValue);
        MaterialBlockPropertyUtils::ApplyProperties(*strike.mtlBlock, lerpProperties, local);
        MaterialBlockPropertyUtils::ApplyProperties(*strike.mtlBlock, jitterProperty, _jitterLerp);
        strike.mtlBlock->SetFloat(startPoint, startOffset);
        if (engine::Renderer* renderer = strike.renderer.Get())
            renderer->SetPropertyBlock(*strike.mtlBlock);
    }
}

// The result of 0 lies below the default lower cutoff of 10, which makes HumStep close the filter
// and stop the sound. With the default curve and range, a value of 1 aims for 10000.
float LightningChain::TargetFrequency() const
{
    if (!IsActiveAndEnabled() || !GetGameObject()->GetActiveInHierarchy())
        return 0.0f;
    if (_lerpValue > 0.0f && _lerpValue <= 1.0f)
        return lowPassFilterRange.GetValue(filterCurve.Evaluate(_lerpValue));
    return 0.0f;
}

// Starts the voice when the target rises above the lower cutoff, then moves the cutoff towards the
// target, and stops the voice once it is back at the lower end. At the default 22000 per second,
// closing from 10000 to 10 takes about 0.45 seconds.
void LightningChain::HumStep()
{
    const float target = TargetFrequency();
    if (!lowPassFilter && target > lowPassFilterRange.from)
    {
        // A new hum begins at its target and does not sweep there from the cutoff of the previous
        // one.
        currentFrequency = target;
        humPlay = engine::SoundBank::PlaySound3DFollowTransform(lightningHoldSound, GetTransform(), 1.0f);
        engine::SoundGroupVariation* voice = humPlay ? humPlay->ActingVariation.Get() : nullptr;
        // Without a voice the result is dropped; lowPassFilter stays empty, so the next frame
        // tries again.
        if (voice)
            lowPassFilter.Reset(
                SceneObjectUtils::GetOrAddComponent<engine::AudioLowPassFilter>(voice->GameObj()));
        else
            humPlay.reset();
    }
    engine::AudioLowPassFilter* filter = lowPassFilter.Get();
    if (!filter)
        return;
    // Unscaled time keeps the fade moving while game time is slowed or paused.
    currentFrequency = engine::Mathf::MoveTowards(
        currentFrequency, target, frequencyChangePerSecond * engine::Time::GetUnscaledDeltaTime());
    if (currentFrequency <= lowPassFilterRange.from)
        StopLightningHoldSound();
    else
        filter->cutoffFrequency = currentFrequency;
}

// Looks the chain up again after every wait, so the loop ends by itself once the chain is
// destroyed.
engine::Routine LightningChain::HumRoutine(engine::Ref<LightningChain> chain)
{
    while (LightningChain* self = chain.Get())
    {
        self->HumStep();
        co_await engine::NextFrame{};
    }
}

// Clearing both members puts HumStep back in its starting state, so if the target is still above
// the lower cutoff, the next step begins a new hum.
void LightningChain::StopLightningHoldSound()
{
    if (humPlay)
    {
        if (engine::SoundGroupVariation* voice = humPlay->ActingVariation.Get())
            voice->Stop();
    }
    humPlay.reset();
    lowPassFilter.Reset();
}

// With no object assigned the condition counts as met.
bool LightningBuildup::CanDoAltStrike() const
{
    if (!onlyDoAltIfSceneObjectIsActive.activatedObject)
        return true;
    return onlyDoAltIfSceneObjectIsActive.isActivated();
}

void LightningBuildup::BuildLighting(LightningChain& chain, const FloatRange& range, float target,
                                     float lerpTime, float lerpOff)
{
    float goal = range.Contains(target) ? target : 0.0f;
    const float blendTime = goal < chain.lerpValue() ? lerpOff : lerpTime;
    if (didStrike)
        goal = 0.0f;
    // A share of the remaining gap: with a blend time of 1, a frame of 0.1 seconds closes a tenth.
    // A blend time of 0 jumps straight to the goal.
    const float t =
        std::clamp(blendTime > 0.0f ? engine::Time::GetDeltaTime() / blendTime : 1.0f, 0.0f, 1.0f);
    chain.SetLerpValue(engine::Mathf::Lerp(chain.lerpValue(), goal, t));
    if (const LightningChain* main = mainLightning.Get())
        chain.SetJitterLerp(main->jitterLerp());
}

void LightningBuildup::Update()
{
    LightningChain* main = mainLightning.Get();
    if (!main)
        return;
    const float m = main->lerpValue();
    // Sent once per rise to full. With the default range, falling to 0.9 does not arm it again,
    // but falling to 0.8 does.
    if (m >= 1.0f && !sentEvent)
    {
        sentEvent = true;
        engine::StateMachine::BroadcastEvent(globalFsmEvent);
    }
    if (m <= rangeToBuildAltStrike.to)
        sentEvent = false;
    if (LightningChain* deco = decoLightning.Get())
        BuildLighting(*deco, rangeToBuildDecoStrike, m, decoLerpTime, decoLerpTimeOff);
    // The main value has to leave the range before another strike can build up, by default to 0.5
    // or less or to 0.8 or more.
    if (resetAltStrike && (m <= rangeToBuildAltStrike.from || m >= rangeToBuildAltStrike.to))
        didStrike = false;
    LightningChain* alt = altLightning.Get();
    if (CanDoAltStrike() && rangeToBuildAltStrike.Contains(m))
    {
        if (didStrike)
            return;
        timeInHotRange += engine::Time::GetDeltaTime();
        if (timeInHotRange > altBuildupDuration)
        {
            if (!striking)
                StartRoutine(Strike());
            return;
        }
        // With the defaults, 2 of the 4 seconds give 0.5, which becomes the alternative chain's
        // value and the jitter of both chains.
        const float v = buildUpCurve.Evaluate(
            std::clamp(altBuildupDuration > 0.0f ? timeInHotRange / altBuildupDuration : 1.0f, 0.0f, 1.0f));
        if (alt)
        {
            alt->startOffset = 0.0f;
            alt->SetLerpValue(v);
            alt->SetJitterLerp(v);
        }
        main->SetJitterLerp(v);
        return;
    }
    // Outside the range, or with the scene object's condition unmet, the alternative chain eases
    // back to 0.
    if (alt)
    {
        const float t =
            std::clamp(offLerpTime > 0.0f ? engine::Time::GetDeltaTime() / offLerpTime : 1.0f, 0.0f, 1.0f);
        const float v = engine::Mathf::Lerp(alt->lerpValue(), 0.0f, t);
        alt->startOffset = v;
        alt->SetLerpValue(v);
        alt->SetJitterLerp(v);
    }
    main->SetJitterLerp(0.0f);
    // Leaving the range discards the build-up, so the next entry waits for the full duration
    // again.
    timeInHotRange = 0.0f;
}

engine::Routine LightningBuildup::Strike()
{
    striking = true;
    // Set before the first wait, because Update tests these flags to avoid starting a second
    // strike.
    didStrike = true;
    if (LightningChain* main = mainLightning.Get())
        main->SetJitterLerp(0.0f);
    // The global event is also tied to this reference: with no machine assigned, neither event is
    // sent.
    if (engine::StateMachine* machine = sendEventToFSM.Get())
    {
        machine->SendEvent(FsmEvent);
        engine::StateMachine::BroadcastEvent(globalFsmEvent);
    }
    if (killLightningEffectsOnStrike)
    {
        if (StartObjectsFromSyncMarker* starter = killStartTimeOfConnectedObjects.Get())
            starter->DisableAndCancelStartTimes();
        for (const auto& object : killSceneObjects)
        {
            if (engine::GameObject* target = object.Get())
                target->SetActive(false);
        }
        for (const auto& component : disableComponents)
        {
            // Behaviours and renderers are switched through separate types, hence two casts;
            // components of other kinds are left alone.
            if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.Get()))
                behaviour->SetEnabled(false);
            else if (auto* renderer = dynamic_cast<engine::Renderer*>(component.Get()))
                renderer->SetEnabled(false);
        }
    }
    float timer = 0.0f;
    // A duration of 0 skips the loop and with it the division. At 0.1 seconds, a first frame of
    // 0.02 samples the curve at 0.2.
    while (timer < strikeDuration)
    {
        timer += engine::Time::GetDeltaTime();
        const float v = strikeCurve.Evaluate(std::clamp(timer / strikeDuration, 0.0f, 1.0f));
        if (LightningChain* alt = altLightning.Get())
        {
            alt->SetLerpValue(v);
            alt->SetJitterLerp(v);
        }
        co_await engine::NextFrame{};
    }
    // The curve may end above 0, as the default does at 1, so the chain is turned off explicitly.
    if (LightningChain* alt = altLightning.Get())
    {
        alt->SetLerpValue(0.0f);
        alt->SetJitterLerp(0.0f);
    }
    striking = false;
}

}  // namespace holms
