/*
 * Drives a material on the target camera so that the picture reflects how stage time is moving:
 * still, forwards, backwards, pressed against a blocker, or fogged by the pause menu. Each frame
 * `Update` eases four values towards their targets, then `UpdateMaterialBlend` layers the looks
 * and writes the result into `shaderMat`. The event handlers only set the clock, targets, flags
 * and timers that the next frame reads. `shaderMat` belongs to this component and the camera's
 * effect merely refers to it, so it is unhooked on destruction.
 */
#include "flow/menus/TimePauseDistortEffect.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "flow/GameStateManager.h"
#include "flow/levels/ActManager.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/game/GlobalGameSettings.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/InputManager.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
// ---- Looks ----

TimePauseDistortEffect::TimeDistortData TimePauseDistortEffect::TimeDistortData::Lerp(
    engine::Material* material, const TimeDistortData& a, const TimeDistortData& b, float ratio)
{
    const engine::Material* fromMaterial = a.material.Get();
    const engine::Material* toMaterial = b.material.Get();
    // The output may also be one of the inputs, as when a chained blend passes `shaderMat` back
    // in. Without both source materials this step is skipped, and only colour and flow are
    // blended.
    if (material && fromMaterial && toMaterial)
        material->Lerp(*fromMaterial, *toMaterial, ratio);
    // Keeps colour and flow between the two looks even when a blending curve overshoots 1.
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    TimeDistortData result;
    result.material.Reset(material);
    result.colour = engine::Lerp(a.colour, b.colour, t);
    result.timeFlow = a.timeFlow + (b.timeFlow - a.timeFlow) * t;
    return result;
}

// ---- Life ----

void TimePauseDistortEffect::Awake()
{
    pauseMenuTimer = 0.0f;
    effectStrength = 0.0f;
    blockPower = 0.0f;
    timeSpeed = 0.0f;
    isPaused = false;
    if (const engine::Material* off = offData.material.Get())
    {
        // A copy, because every blend overwrites `shaderMat` while the off look must keep its own
        // values as a blend source.
        shaderMat = engine::Material::CopyOf(*off);
    }
    else
    {
        // A warning: the look still follows time, on an empty material.
        engine::LogWarning(
            engine::Format("{0}: the off look has no material; the effect draws an empty one", GetName()),
            this);
        shaderMat = std::make_unique<engine::Material>("TimePauseDistort");
    }
    // Must follow the creation of `shaderMat`, whose pointer is handed to the camera's effect.
    LinkToCamera();
    stageTimeType = TimeType::StageTime;

    AltTimeManager::OnEnabledGlitchTime.Add(this,
                                            &TimePauseDistortEffect::AltTimeManager_OnEnabledGlitchTime);
    AltTimeManager::OnDisabledGlitchTime.Add(this,
                                             &TimePauseDistortEffect::AltTimeManager_OnDisabledGlitchTime);
    PauseMenu::OnGamePaused.Add(this, &TimePauseDistortEffect::PauseMenu_OnGamePaused);
    PauseMenu::OnGameUnpaused.Add(this, &TimePauseDistortEffect::PauseMenu_OnGameUnpaused);
    InteractionZoneBase::OnBecomeInteractive.Add(
        this, &TimePauseDistortEffect::InteractionZone_OnBecomeInteractive);
    InteractionZoneBase::OnEndedInteractive.Add(this,
                                                &TimePauseDistortEffect::InteractionZone_OnEndedInteractive);
}

void TimePauseDistortEffect::Start()
{
    // Second chance for a main camera that did not exist yet during `Awake`.
    if (!_postEffect)
        LinkToCamera();
}

void TimePauseDistortEffect::OnDestroy()
{
    // The events are static and outlive this component, so each subscription made in `Awake` is
    // removed here.
    AltTimeManager::OnEnabledGlitchTime.Remove(this,
                                               &TimePauseDistortEffect::AltTimeManager_OnEnabledGlitchTime);
    AltTimeManager::OnDisabledGlitchTime.Remove(this,
                                                &TimePauseDistortEffect::AltTimeManager_OnDisabledGlitchTime);
    PauseMenu::OnGamePaused.Remove(this, &TimePauseDistortEffect::PauseMenu_OnGamePaused);
    PauseMenu::OnGameUnpaused.Remove(this, &TimePauseDistortEffect::PauseMenu_OnGameUnpaused);
    InteractionZoneBase::OnBecomeInteractive.Remove(
        this, &TimePauseDistortEffect::InteractionZone_OnBecomeInteractive);
    InteractionZoneBase::OnEndedInteractive.Remove(
        this, &TimePauseDistortEffect::InteractionZone_OnEndedInteractive);
    // Cleared only if the effect still refers to this component's material; one set by somebody
    // else stays.
    if (PostProcessingEffect* effect = _postEffect.Get(); effect && effect->shaderMat == shaderMat.get())
        effect->shaderMat.Reset();
}

void TimePauseDistortEffect::LinkToCamera()
{
    // A camera that is already set is kept; the main camera only fills an empty slot.
    if (!targetCam)
    {
        if (engine::Camera* camera = engine::Camera::GetMain())
            targetCam.Reset(camera->GetGameObject());
    }
    engine::GameObject* cameraObject = targetCam.Get();
    if (!cameraObject)
        return;
    PostProcessingEffect* effect = SceneObjectUtils::GetOrAddComponent<PostProcessingEffect>(cameraObject);
    _postEffect.Reset(effect);
    if (!effect)
        return;
    effect->effectOn = true;
    effect->shaderMat.Reset(shaderMat.get());
}

// ---- Targets ----

bool TimePauseDistortEffect::IsLandscape()
{
    // A square screen counts as landscape.
    return engine::Screen::GetWidth() >= engine::Screen::GetHeight();
}

// The target is all or nothing; the gradual fade comes from the easing in `Update`. With no act
// manager the effect fades out.
float TimePauseDistortEffect::GetTargetStrength() const
{
    if (GameStateManager::IsInSnapshot() ||
        GameStateManager::state() == GameStateManager::State::Constellation)
        return 0.0f;
    const ActManager* acts = ActManager::instance();
    if (!acts)
        return 0.0f;
    const Act act = acts->currentAct();
    return act == Act::LevelIntro || act == Act::LevelOuttro ? 0.0f : 1.0f;
}

float TimePauseDistortEffect::GetTimeSpeed() const
{
    const float delta = StageTimeManager::GetDeltaTime(stageTimeType);
    // Returning here also avoids dividing zero by zero in a frame of no length.
    if (delta == 0.0f)
        return 0.0f;
    const HolmInputManager* input = HolmInputManager::instance();
    const float multiplier = input ? input->GetActiveSpeedMultiplier() : 1.0f;
    const float frameTime = engine::Time::GetDeltaTime();
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    // Measures the stage time step against the step full input would give. With a multiplier of 1,
    // a forward speed of 5 and a frame of 0.02 s, the full step is 0.1, so a delta of 0.05 yields
    // 0.5. Going back uses its own speed and yields values down to -1.
    if (delta > 0.0f)
        return std::clamp(delta / (multiplier * settings.forwardInputSpeed() * frameTime), 0.0f, 1.0f);
    return std::clamp(delta / (multiplier * settings.backInputSpeed() * frameTime), -1.0f, 0.0f);
}

float TimePauseDistortEffect::GetBlockPower() const
{
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    if (!blockers)
        return 0.0f;
    const float time = StageTimeManager::GetTime(stageTimeType);
    // The sign carries the direction, and a forward block wins when both are present. A backward
    // ratio of 0.4 alone becomes -0.4.
    const float forwards = blockers->GetForwardsBlockRatio(stageTimeType, time);
    if (forwards != 0.0f)
        return forwards;
    return -blockers->GetBackwardsBlockRatio(stageTimeType, time);
}

float TimePauseDistortEffect::GetLerpRatio(float /*lerpDuration*/, float dt) const
{
    // The member decides, not the argument. `UpdateMaterialBlend` sets it after the easing, so a
    // changed duration takes effect one frame later. Very short durations jump straight to the
    // target instead of dividing by almost zero.
    return _lerpOnOffDuration > 0.001f ? dt / _lerpOnOffDuration : 1.0f;
}

float TimePauseDistortEffect::Lerp(float from, float to, float duration) const
{
    // Covers a share of the remaining distance each frame, so the approach slows down: with a
    // duration of 0.5 s and frames of 0.1 s, going from 0 to 1 gives 0.2, then 0.36. The clamp
    // stops a long frame from overshooting.
    const float ratio = std::clamp(GetLerpRatio(duration, engine::Time::GetDeltaTime()), 0.0f, 1.0f);
    return from + (to - from) * ratio;
}

// ---- Frame ----

void TimePauseDistortEffect::Update()
{
    effectStrength = Lerp(effectStrength, GetTargetStrength(), lerpOnOffDuration);
    timeSpeed = Lerp(timeSpeed, GetTimeSpeed(), lerpOnOffDuration);
    blockPower = Lerp(blockPower, GetBlockPower(), lerpOnOffDuration);
    interactionPower = Lerp(interactionPower, interactiveTargetValue, lerpOnOffDuration);
    // The easing may only creep towards zero, so a small threshold switches the effect off. At a
    // ratio of 0.2 per frame, a strength of 1 passes below it after 42 frames.
    if (PostProcessingEffect* effect = _postEffect.Get())
        effect->effectOn = effectStrength > 1e-4f;
    UpdateMaterialBlend();
}

TimePauseDistortEffect::TimeDistortData TimePauseDistortEffect::TripleBlend(
    const TimeDistortData& baseData, float weight, const engine::AnimationCurve& curve,
    const TimeDistortData& a, const TimeDistortData& b)
{
    // The curve receives the signed weight, so it has to cover both directions: -0.5 is looked up
    // at -0.5 and blends towards `b`. A result of zero or less returns the base look and leaves
    // `shaderMat` untouched.
    const float ratio = curve.Evaluate(weight);
    if (!(ratio > 0.0f))
        return baseData;
    return TimeDistortData::Lerp(shaderMat.get(), baseData, weight > 0.0f ? a : b, ratio);
}

void TimePauseDistortEffect::UpdateMaterialBlend()
{
    const TimeDistortData& off = OffData();
    const TimeDistortData* pause = &PauseData();
    const TimeDistortData* forwards = &TimeForwards();
    const TimeDistortData* backwards = &TimeBackwards();
    _lerpOnOffDuration = lerpOnOffDuration;
    // Sped-up time swaps in its own pause and movement looks and its own easing length; the off
    // and blocked looks stay the same.
    if (InputManager::EditorHackTimeSpeed() > 1.0f)
    {
        pause = &speedPauseData;
        forwards = &speedTimeForwards;
        backwards = &speedTimeBackwards;
        _lerpOnOffDuration = speedRunLerpDuration;
    }

    TimeDistortData current = off;
    if (effectStrength > 0.0f)
    {
        // The order matters, because the blends share `shaderMat`: each one overwrites it, and the
        // next may read it as a source. Movement comes first, then the blocker, and the overall
        // strength fades the sum in from the off look.
        const TimeDistortData moving =
            TripleBlend(*pause, timeSpeed, timeBlendingCurve, *forwards, *backwards);
        const TimeDistortData pressed =
            TripleBlend(moving, blockPower, blockBlendingCurve, BlockedForwards(), BlockedBackwards());
        current = TimeDistortData::Lerp(shaderMat.get(), off, pressed, effectStrength);
    }

    const float frameTime = engine::Time::GetDeltaTime();
    const engine::Gradient* fog = nullptr;
    bool opening = false;
    if (isPaused)
    {
        pauseMenuTimer += frameTime;
        fog = &gamePauseMenuFogColourOn;
        opening = true;
    }
    else if (pauseMenuTimer > 0.0f)
    {
        pauseMenuTimer -= frameTime;
        fog = &gamePauseMenuFogColourOff;
    }
    if (fog)
    {
        // A fade of no length is complete at once.
        const float ratio = gamePauseMenuTime > 0.0f
                                ? std::clamp(pauseMenuTimer / gamePauseMenuTime, 0.0f, 1.0f)
                                : (pauseMenuTimer > 0.0f ? 1.0f : 0.0f);
        if (ratio > 0.0f)
        {
            TimeDistortData fogged = *pause;
            // The closing gradient is read from its start while the fog thins out. With a fade of
            // 0.5 s and 0.4 s left, the ratio is 0.8, so the colour comes from 0.2 and is blended
            // in at 0.8.
            fogged.colour = fog->Evaluate(opening ? ratio : 1.0f - ratio);
            current = TimeDistortData::Lerp(shaderMat.get(), current, fogged, ratio);
        }
    }

    // Accumulated step by step, so a change of `timeFlow` alters the speed of the pattern without
    // making it jump.
    shaderTime += current.timeFlow * frameTime;
    static const int depthColor = engine::Shader::PropertyToID("_DepthColor");
    static const int shaderTimeId = engine::Shader::PropertyToID("_ShaderTime");
    // Written after the last blend, which could otherwise overwrite these properties.
    shaderMat->SetColor(depthColor, current.colour + InteractionAddColour * interactionPower);
    shaderMat->SetFloat(shaderTimeId, shaderTime);
    // Sharing `interactionPower` makes the camera shift and the added colour ease together.
    if (ApplyCameraDeltaSettings* delta = interactionCameraDelta.Get())
        delta->weight = interactionPower;
}

// ---- Events ----

void TimePauseDistortEffect::AltTimeManager_OnEnabledGlitchTime()
{
    // Both the speed and the blocker lookups read this clock, so they switch together.
    stageTimeType = TimeType::AltTime_Glitch;
}

void TimePauseDistortEffect::AltTimeManager_OnDisabledGlitchTime(float /*endedAtTime*/,
                                                                 float& /*fudgeToTime*/)
{
    stageTimeType = TimeType::StageTime;
}

void TimePauseDistortEffect::PauseMenu_OnGamePaused()
{
    pauseMenuTimer = 0.0f;
    isPaused = true;
}

void TimePauseDistortEffect::PauseMenu_OnGameUnpaused()
{
    isPaused = false;
    // While paused the timer grows past the fade length, so it is set back here: after a pause of
    // 12 s the fog still clears within `gamePauseMenuTime`.
    pauseMenuTimer = gamePauseMenuTime;
}

void TimePauseDistortEffect::InteractionZone_OnBecomeInteractive(InteractionZoneBase* /*zone*/,
                                                                 StageTimeObjectController* /*controller*/)
{
    // Only the target changes; `Update` eases `interactionPower` towards it.
    interactiveTargetValue = 1.0f;
}

void TimePauseDistortEffect::InteractionZone_OnEndedInteractive(InteractionZoneBase* /*zone*/,
                                                                StageTimeObjectController* /*controller*/)
{
    interactiveTargetValue = 0.0f;
}

}  // namespace holms
