#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "stagetime/controllers/FocusCameraSettings.h"
#include "stagetime/controllers/ICameraTakeover.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// Holds stage time while the camera focuses: blocks input (`FOCUS`), pushes the focus camera as the
/// override "STFocus" on the `Focus` layer, blends it by its curve over `pauseTime` real seconds and
/// then hands back.
class StageTimeController_Focus : public IStageTimeController
{
public:
    /// Blocks input and pushes the camera override at once, before the controller is pushed.
    /// `onFinished` is raised once, at clean-up; with an `owner` it is dropped if that object is
    /// destroyed first.
    explicit StageTimeController_Focus(const FocusCameraSettings& data, std::function<void()> onFinished = {},
                                       const engine::Object* owner = nullptr);

    bool isFocused() const override { return _isFocused; }
    void isFocused(bool value) override { _isFocused = value; }
    /// Advances by real time's delta (the previous frame's) and returns the current stage time.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    /// Pops its camera override when still there, unblocks input and raises `OnFinished`; runs once
    /// however often it is called.
    void CleanUp() override;
    void OnPostUpdate(float /*currentStageTime*/) override {}

    /// Pops the camera override, then takes the controller off the manager (when it is still the
    /// pushed one) or cleans it up.
    void Finish();

    engine::Event<> OnFinished;
    FocusCameraSettings data;
    /// Real seconds since the focus began.
    float playTime = 0.0f;
    std::string overrideName = "STFocus";

private:
    /// Pops this controller's camera override, once, and only while it is still this controller's: a
    /// controller pushed after this one may have replaced it under the same name.
    void ReleaseCameraOverride();

    bool _isFocused = false;
    bool cleanedUp = false;
    bool overridePopped = false;
    ICameraTakeover::OverrideHandle cameraOverride;
    engine::Subscription finishedSubscription;
};

}  // namespace holms
