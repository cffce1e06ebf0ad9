#pragma once

// The full-screen look of time in play: one look when time stands still, others while scrubbing either
// way or pressing into a time block, a fog-coloured look while the pause menu opens or closes, and a
// tint during interactions. Four smoothed values (on/off, speed, block power, interaction) blend a set
// of looks into this component's own copy of the "off" material, which the camera's image effect
// draws. The effect's own shader clock flows at the blended look's rate.

#include <memory>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/curve/Gradient.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "foundation/time/TimeType.h"
#include "rendering/effects/PostProcessingEffect.h"

namespace holms
{
class InteractionZoneBase;
class StageTimeObjectController;

class TimePauseDistortEffect : public engine::Behaviour
{
public:
    /// One look: a material whose values make it, its depth colour and the rate of the shader clock.
    struct TimeDistortData
    {
        /// Writes the blend of the two looks' materials at `ratio` into `material` (when it and both
        /// sources are present) and returns a look of `material` with the blended colour and flow
        /// (the ratio clamped to 0..1).
        static TimeDistortData Lerp(engine::Material* material, const TimeDistortData& a,
                                    const TimeDistortData& b, float ratio);

        template <class V>
        void Fields(V& v)
        {
            v("material", material);
            v("colour", colour);
            v("timeFlow", timeFlow);
        }

        engine::Ref<engine::Material> material;
        engine::Color colour{0.0f, 0.0f, 0.0f, 0.0f};
        /// Shader-clock seconds per second under this look.
        float timeFlow = 0.0f;
    };

    /// Takes the main camera's object when no target is set, copies the off material and puts it on
    /// the camera's image effect (added when missing), and listens to glitch time, the pause menu and
    /// the interaction zones.
    void Awake() override;
    /// A camera that came later in the same load than this component is taken now.
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    /// Screen width at least its height.
    static bool IsLandscape();
    const TimeDistortData& OffData() const { return IsLandscape() ? offData : port_offData; }
    const TimeDistortData& PauseData() const { return IsLandscape() ? pauseData : port_pauseData; }
    const TimeDistortData& TimeForwards() const { return IsLandscape() ? timeForwards : port_timeForwards; }
    const TimeDistortData& TimeBackwards() const
    {
        return IsLandscape() ? timeBackwards : port_timeBackwards;
    }
    const TimeDistortData& BlockedForwards() const
    {
        return IsLandscape() ? blockedForwards : port_blockedForwards;
    }
    const TimeDistortData& BlockedBackwards() const
    {
        return IsLandscape() ? blockedBackwards : port_blockedBackwards;
    }

    /// 0 in snapshots, constellations, without an act manager and in the level's intro and outro.
    float GetTargetStrength() const;
    /// The measured clock's speed over the full scrub speed of its direction, -1..1.
    float GetTimeSpeed() const;
    /// The forward block ratio of the measured clock when there is one, else minus the backward one.
    float GetBlockPower() const;
    /// Frame time over the smoothing time in force, or 1 when that is (nearly) 0. `lerpDuration` is not
    /// used.
    float GetLerpRatio(float lerpDuration, float dt) const;
    float Lerp(float from, float to, float duration) const;
    TimeDistortData TripleBlend(const TimeDistortData& baseData, float weight,
                                const engine::AnimationCurve& curve, const TimeDistortData& a,
                                const TimeDistortData& b);
    void UpdateMaterialBlend();

    void AltTimeManager_OnEnabledGlitchTime();
    void AltTimeManager_OnDisabledGlitchTime(float endedAtTime, float& fudgeToTime);
    void PauseMenu_OnGamePaused();
    void PauseMenu_OnGameUnpaused();
    void InteractionZone_OnBecomeInteractive(InteractionZoneBase* zone,
                                             StageTimeObjectController* controller);
    void InteractionZone_OnEndedInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller);

    engine::Material* GetShaderMaterial() const { return shaderMat.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("targetCam", targetCam);
        v("offData", offData);
        v("pauseData", pauseData);
        v("timeForwards", timeForwards);
        v("timeBackwards", timeBackwards);
        v("blockedForwards", blockedForwards);
        v("blockedBackwards", blockedBackwards);
        v("port_offData", port_offData);
        v("port_pauseData", port_pauseData);
        v("port_timeForwards", port_timeForwards);
        v("port_timeBackwards", port_timeBackwards);
        v("port_blockedForwards", port_blockedForwards);
        v("port_blockedBackwards", port_blockedBackwards);
        v("InteractionAddColour", InteractionAddColour);
        v("gamePauseMenuFogColourOn", gamePauseMenuFogColourOn);
        v("gamePauseMenuFogColourOff", gamePauseMenuFogColourOff);
        v("gamePauseMenuTime", gamePauseMenuTime);
        v("lerpOnOffDuration", lerpOnOffDuration);
        v("timeBlendingCurve", timeBlendingCurve);
        v("blockBlendingCurve", blockBlendingCurve);
        v("interactionCameraDelta", interactionCameraDelta);
        v("speedPauseData", speedPauseData);
        v("speedTimeForwards", speedTimeForwards);
        v("speedTimeBackwards", speedTimeBackwards);
        v("speedRunLerpDuration", speedRunLerpDuration);
    }

    engine::Ref<PostProcessingEffect> _postEffect;
    engine::Ref<engine::GameObject> targetCam;
    TimeDistortData offData;
    TimeDistortData pauseData;
    TimeDistortData timeForwards;
    TimeDistortData timeBackwards;
    TimeDistortData blockedForwards;
    TimeDistortData blockedBackwards;
    TimeDistortData port_offData;
    TimeDistortData port_pauseData;
    TimeDistortData port_timeForwards;
    TimeDistortData port_timeBackwards;
    TimeDistortData port_blockedForwards;
    TimeDistortData port_blockedBackwards;
    /// Smoothed strength of the interaction tint, 0..1.
    float interactionPower = 0.0f;
    engine::Color InteractionAddColour{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Gradient gamePauseMenuFogColourOn;
    engine::Gradient gamePauseMenuFogColourOff;
    /// Seconds of the pause-menu fade.
    float gamePauseMenuTime = 0.25f;
    /// Smoothing time of the four smoothed values, seconds.
    float lerpOnOffDuration = 0.5f;
    float effectStrength = 0.0f;
    /// Blend of the forward or backward look by `timeSpeed` (-1..1).
    engine::AnimationCurve timeBlendingCurve;
    float timeSpeed = 0.0f;
    /// Blend of the blocked looks by `blockPower` (-1..1).
    engine::AnimationCurve blockBlendingCurve;
    float blockPower = 0.0f;
    engine::Ref<ApplyCameraDeltaSettings> interactionCameraDelta;
    TimeDistortData speedPauseData;
    TimeDistortData speedTimeForwards;
    TimeDistortData speedTimeBackwards;
    float speedRunLerpDuration = 0.2f;
    /// Stage time, or the glitch clock while glitch time runs.
    TimeType stageTimeType = TimeType::StageTime;
    float shaderTime = 0.0f;
    float pauseMenuTimer = 0.0f;
    bool isPaused = false;
    float interactiveTargetValue = 0.0f;
    /// The smoothing time in force, set by each blend (0 before the first, which snaps to the targets).
    float _lerpOnOffDuration = 0.0f;

private:
    void LinkToCamera();

    std::unique_ptr<engine::Material> shaderMat;
};

}  // namespace holms
