#include "stagetime/controllers/StageTimeController_Focus.h"

#include "camera/director/CameraController.h"
#include "camera/settings/CameraControllerSettings.h"
#include "engine/log/Log.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeControllerHandler.h"

namespace holms
{
StageTimeController_Focus::StageTimeController_Focus(
    const GlobalCameraControllerSettings::FocusCameraSettings& focus, std::function<void()> onFinished,
    const engine::Object* owner)
    : data(focus)
{
    finishedSubscription = SubscribeControllerHandler(OnFinished, std::move(onFinished), owner);
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::FOCUS);
    const CameraControllerSettings* focusCamera = data.focusCamera.Get();
    const bool additive = focusCamera && focusCamera->baseSettings.Get() && data.applyAdditively;
    if (CameraController* director = CameraController::instance())
        cameraOverride = director->PushCameraOverride(CameraPriorityLayer::Focus, overrideName,
                                                      CreateCameraData(data, additive));
    else
        engine::LogWarning("StageTimeController_Focus: no camera director to focus");
}

CameraShot::SnapShot StageTimeController_Focus::CreateCameraData(
    const GlobalCameraControllerSettings::FocusCameraSettings& data, bool additive)
{
    CameraController* director = CameraController::instance();
    if (!director)
        return CameraShot::SnapShot();
    const CameraShot::SnapShot active = director->GetActiveCameraShot();
    CameraControllerSettings* focusCamera = data.focusCamera.Get();
    if (!focusCamera)
    {
        engine::LogWarning("StageTimeController_Focus: no focus camera settings; the view stays as it is");
        return active;
    }
    if (additive)
        return active.ApplyCameraSettingsDelta(focusCamera);
    return active.WithCameraSettings(focusCamera->GetCameraSettings());
}

float StageTimeController_Focus::GetTargetStageTime(TimeType /*timeType*/, float currentStageTime,
                                                    FloatRange /*stageTimeLimits*/)
{
    playTime += StageTimeManager::GetDeltaTime(TimeType::RealTime);
    if (playTime < data.pauseTime)
    {
        if (CameraController* director = CameraController::instance())
            director->SetOverridePower(overrideName,
                                       data.cameraBlendCurve.Evaluate(playTime / data.pauseTime));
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
    if (CameraController* director = CameraController::instance())
        director->PopCameraOverride(cameraOverride);
}

void StageTimeController_Focus::CleanUp()
{
    if (cleanedUp)
        return;
    cleanedUp = true;
    // Replaced by another push before finishing: the camera must not stay on this override.
    ReleaseCameraOverride();
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::FOCUS);
    EventExtensions::CallSafe(OnFinished);
}

}  // namespace holms
