#pragma once

#include "foundation/math/FloatRange.h"
#include "foundation/math/SmoothLerpValue.h"
#include "input/InputManager.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// The level's input manager, and the level's default source of stage time: it moves the clock it is
/// asked for by the smoothed scrub speed plus the elastic push-back out of the zones in front of time
/// blocks, softly clamped to the limits it is given. While the alternative time runs the same object
/// drives the glitch clock, at a speed multiplier of its own.
class HolmInputManager : public InputManager, public IStageTimeController
{
public:
    /// The input manager when it is the level's, else null.
    static HolmInputManager* instance();

    void PlayMode_Initialise() override;
    void PlayMode_Update() override;

    bool isFocused() const override { return InputManager::isFocused(); }
    void isFocused(bool value) override { InputManager::isFocused(value); }
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    /// The step is worked out in float as ever; only the sum is kept in double.
    double GetTargetStageTimePrecise(TimeType timeType, double currentStageTime,
                                     FloatRange stageTimeLimits) override;
    void CleanUp() override {}
    void OnPostUpdate(float /*currentStageTime*/) override {}

    /// Stage seconds per second added by the blocks' zones at `time`: their resistance without input,
    /// their push-back under full input, blended by how hard the player pushes (`inputForce`).
    float GetPushBackForce(TimeType timeType, float time, float inputForce);

    /// Replaces the stage-time speed multiplier at once.
    void SetInputSpeedMultiplier(float inputSpeedMultiplier);
    /// Eases the stage-time speed multiplier towards a new value over `lerpTime` seconds.
    void DipInputSpeed(float inputSpeedMultiplier, float lerpTime);
    /// The glitch multiplier while the glitch clock is driven, else the current stage-time multiplier.
    float GetActiveSpeedMultiplier() const;

    /// The push-back force at the current time of the clock last asked for; 0 without a stage time
    /// manager or a level input manager.
    static float GetElasticStrength();

    template <class V>
    void Fields(V& v)
    {
        v("inputLerpSpeed", inputLerpSpeed);
        v("glitchTimeInputSpeedMultiplier", glitchTimeInputSpeedMultiplier);
    }

    /// The clock of the last `GetTargetStageTime` call.
    TimeType activeTimeType = TimeType::StageTime;
    /// Fraction by which the input ratio falls towards a lower value per call.
    float inputLerpSpeed = 0.2f;
    /// How hard the player pushes, 0..1: rises at once, falls slowly.
    float inputRatio = 0.0f;
    float glitchTimeInputSpeedMultiplier = 1.0f;
    SmoothLerpValue inputSpeedMultiplier{1.0f};
};

}  // namespace holms
