/*
 * Runs a timed camera focus in which stage time stands still. The constructor blocks input and
 * pushes the camera override, each GetTargetStageTime call adds real time and sets the override's
 * power, and the call that reaches `pauseTime` goes through Finish. Finish and CleanUp can each
 * come first, so the two flags keep the release and the clean-up to one run each.
 */
#include "stagetime/controllers/StageTimeController_Focus.h"

#include "engine/log/Log.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeControllerHandler.h"

namespace holms
{
StageTimeController_Focus::StageTimeController_Focus(const FocusCameraSettings& focus,
                                                     std::function<void()> onFinished,
                                                     const engine::Object* owner)
    : data(focus)
{
    finishedSubscription = SubscribeControllerHandler(OnFinished, std::move(onFinished), owner);
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::FOCUS);
    if (ICameraTakeover* camera = ICameraTakeover::registered())
        cameraOverride = camera->PushFocusOverride(overrideName, data);
    else
        engine::LogWarning("StageTimeController_Focus: no camera director to focus");
}

float StageTimeController_Focus::GetTargetStageTime(TimeType /*timeType*/, float currentStageTime,
                                                    FloatRange /*stageTimeLimits*/)
{
    playTime += StageTimeManager::GetDeltaTime(TimeType::RealTime);
    // A `pauseTime` of 0 goes straight to Finish, so the division below has a positive divisor.
    // With `pauseTime` 0.5 and `playTime` 0.125 the blend curve is read at 0.25.
    if (playTime < data.pauseTime)
    {
        if (ICameraTakeover* camera = ICameraTakeover::registered())
            camera->SetOverridePower(overrideName, data.cameraBlendCurve.Evaluate(playTime / data.pauseTime));
    }
    else
    {
        Finish();
    }
    return currentStageTime;
}

void StageTimeController_Focus::Finish()
{
    ReleaseCameraOverride();
    StageTimeManager::PopTimeControllerIfPushed(*this);
}

void StageTimeController_Focus::ReleaseCameraOverride()
{
    if (overridePopped)
        return;
    overridePopped = true;
    if (ICameraTakeover* camera = ICameraTakeover::registered())
        camera->PopCameraOverride(cameraOverride);
}

void StageTimeController_Focus::CleanUp()
{
    if (cleanedUp)
        return;
    // Set before anything is released or raised, so a listener that leads back into CleanUp
    // returns at once instead of unblocking input a second time.
    cleanedUp = true;
    // Replaced by another push before finishing: the camera must not stay on this override.
    ReleaseCameraOverride();
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::FOCUS);
    EventExtensions::CallSafe(OnFinished);
}

}  // namespace holms
