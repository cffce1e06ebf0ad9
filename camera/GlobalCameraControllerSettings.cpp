/*
 * Turns focus settings into a running focus: they are wrapped in a stage-time controller, which is
 * pushed on the stage time manager under shared ownership.
 */
#include "camera/GlobalCameraControllerSettings.h"

#include <memory>

#include "camera/CameraControllerSettings.h"
#include "engine/log/Log.h"
#include "stagetime/StageTimeController_Focus.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
// The default curve goes from 0 up to 1 at half time and back to 0, so a focus starts and ends
// without power.
GlobalCameraControllerSettings::FocusCameraSettings::FocusCameraSettings()
    : cameraBlendCurve(
          {engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, 0.0f)})
{
}

void GlobalCameraControllerSettings::FocusCameraSettings::TakeOverHolmCameraAndInput(
    std::function<void()> onFinished, const engine::Object* owner) const
{
    StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
    {
        // On this path onFinished is not called.
        engine::LogError("FocusCameraSettings.TakeOverHolmCameraAndInput: there is no stage time manager");
        return;
    }
    manager->PushTimeController(
        std::make_shared<StageTimeController_Focus>(*this, std::move(onFinished), owner));
}

}  // namespace holms
