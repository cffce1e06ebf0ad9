#pragma once

#include "engine/event/Subscription.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// Plays stage time on at a constant speed until it reaches a hard limit or the player starts
/// scrubbing, then takes itself off the manager.
class StageTimeController_AutoPlay : public IStageTimeController
{
public:
    /// `speed` in stage seconds per real second; any new time input cancels the playback.
    explicit StageTimeController_AutoPlay(float speed);

    bool isFocused() const override { return _isFocused; }
    void isFocused(bool value) override { _isFocused = value; }
    /// current + frame time × speed; at or past a limit it cancels itself and returns that limit.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    double GetTargetStageTimePrecise(TimeType timeType, double currentStageTime,
                                     FloatRange stageTimeLimits) override;
    void CleanUp() override;
    void OnPostUpdate(float /*currentStageTime*/) override {}

    /// Takes the playback off the manager (when it is still the pushed controller).
    void Cancel();

    float speed = 0.0f;

private:
    bool _isFocused = false;
    engine::Subscription inputBegin;
};

}  // namespace holms
