#pragma once

#include "engine/core/Behaviour.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// A scene's default source of stage time that plays it at a constant speed, for scenes without a level
/// input manager. It registers itself as the default controller when it starts.
class StageTimeSpeedControl : public engine::Behaviour, public IStageTimeController
{
public:
    void Start() override;

    bool isFocused() const override { return _isFocused; }
    void isFocused(bool value) override { _isFocused = value; }
    /// current + frame time × speed; the limits are ignored.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    double GetTargetStageTimePrecise(TimeType timeType, double currentStageTime,
                                     FloatRange stageTimeLimits) override;
    void CleanUp() override {}
    void OnPostUpdate(float /*currentStageTime*/) override {}
    void Cancel() {}

    template <class V>
    void Fields(V& v)
    {
        v("speed", speed);
    }

    /// Stage seconds per real second.
    float speed = 0.0f;

private:
    bool _isFocused = false;
};

}  // namespace holms
