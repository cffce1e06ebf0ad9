#pragma once

#include "engine/curve/AnimationCurve.h"
#include "foundation/math/FloatRange.h"
#include "input/InputManager.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// The input manager of a snapshot scene and its default source of stage time: the scrub moves the clock
/// inside a fixed range while a curve pulls it back towards the middle of that range, harder the further
/// it is.
class SnapshotInputManager : public InputManager, public IStageTimeController
{
public:
    SnapshotInputManager();

    /// The input manager when it is a snapshot's, else null.
    static SnapshotInputManager* instance();

    void PlayMode_Initialise() override;

    bool isFocused() const override { return InputManager::isFocused(); }
    void isFocused(bool value) override { InputManager::isFocused(value); }
    /// Ignores the clock and the limits: the snapshot has its own range.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    void CleanUp() override {}
    void OnPostUpdate(float /*currentStageTime*/) override {}

    template <class V>
    void Fields(V& v)
    {
        v("timeLimits", timeLimits);
        v("pushbackSpeed", pushbackSpeed);
        v("pushbackCurve", pushbackCurve);
        v("pushbackHoldOffset", pushbackHoldOffset);
    }

    FloatRange timeLimits{0.0f, 2.0f};
    /// Stage seconds per second at a curve value of 1.
    float pushbackSpeed = 1.5f;
    /// Pull by distance from the middle of the range, 0..1.
    engine::AnimationCurve pushbackCurve;
    /// The pull exceeds `pushbackHoldOffset`.
    bool pushingBack = false;
    float pushbackHoldOffset = 0.0f;
};

}  // namespace holms
