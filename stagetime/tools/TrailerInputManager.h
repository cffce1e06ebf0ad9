#pragma once

#include "engine/event/Event.h"
#include "foundation/math/FloatRange.h"
#include "input/InputManager.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// The input manager of a trailer capture scene. It replaces the level input manager as the stage time
/// manager's default controller, and the manager hands it the real-time clock instead of stage time:
/// real time plays on at `playbackSpeed` while nobody scrubs, and the time axis scrubs it faster.
class TrailerInputManager : public InputManager, public IStageTimeController
{
public:
    /// The input manager when it is a trailer input manager, else null.
    static TrailerInputManager* instance();

    void PlayMode_Initialise() override;

    bool isFocused() const override { return InputManager::isFocused(); }
    void isFocused(bool value) override { InputManager::isFocused(value); }
    /// current + speed × frame time, clamped to the limits; the speed is the scrub input's, or
    /// `playbackSpeed` while there is none.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    void CleanUp() override {}
    void OnPostUpdate(float /*currentStageTime*/) override {}

    template <class V>
    void Fields(V& v)
    {
        v("playbackSpeed", playbackSpeed);
        v("inputSpeedUp", inputSpeedUp);
    }

    /// Clock speed while nobody scrubs.
    float playbackSpeed = 1.0f;
    /// Speed factors at full backward (`from`) and full forward (`to`) input.
    FloatRange inputSpeedUp{-5.0f, 5.0f};
    /// The previous frame played on by itself.
    bool wasAutoPlay = false;

    /// Auto-play resumed after manual control, with the time reached.
    static inline engine::Event<float> OnStageTimeManuallyChanged;
    /// Manual control began, with the time reached.
    static inline engine::Event<float> OnStageTimeStartManualControl;
};

}  // namespace holms
