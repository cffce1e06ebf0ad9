#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// Moves stage time towards a target at a constant speed and hands back on arrival, raising its
/// callback; new input from the player cancels it without the callback.
class StageTimeController_Lerp : public IStageTimeController
{
public:
    /// `speed` in stage seconds per real second. `callback` is raised once, on arrival; with an `owner`
    /// it is dropped if that object is destroyed first.
    StageTimeController_Lerp(float targetStageTime, float speed, std::function<void()> callback = {},
                             const engine::Object* owner = nullptr);

    bool isFocused() const override { return _isFocused; }
    void isFocused(bool value) override { _isFocused = value; }
    /// The limits are ignored.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    void CleanUp() override;
    /// On arrival: cancels, then raises the callback.
    void OnPostUpdate(float currentStageTime) override;

    /// Stops listening for input and takes the lerp off the manager (when it is still pushed).
    void Cancel();

    float target = 0.0f;
    float speed = 1.0f;
    engine::Event<> callback;

private:
    bool _isFocused = false;
    bool arrived = false;
    engine::Subscription inputBegin;
    engine::Subscription callbackSubscription;
};

}  // namespace holms
