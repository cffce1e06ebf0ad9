#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// A scene's default source of stage time that plays it at a constant speed, for scenes without a level
/// input manager. It registers itself as the default controller when it starts.
class StageTimeSpeedControl : public engine::Behaviour, public IStageTimeController
{
public:
    /// Every speed control is in `GetAll()` while it exists.
    StageTimeSpeedControl();
    ~StageTimeSpeedControl() override;
    /// Every speed control that exists, in no order, inactive ones and those of scenes still loading
    /// included: the run loop sets their speed every frame without walking the scenes.
    static const std::vector<StageTimeSpeedControl*>& GetAll() { return every; }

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
    static inline std::vector<StageTimeSpeedControl*> every;
    bool _isFocused = false;
};

}  // namespace holms
