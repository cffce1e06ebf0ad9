/*
 * Supplies the default blend curve and turns these settings into a focus controller pushed on the
 * stage time manager, which then asks it for the time.
 */
#include "stagetime/controllers/FocusCameraSettings.h"

#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeController_Focus.h"

namespace holms
{
FocusCameraSettings::FocusCameraSettings()
    : cameraBlendCurve(
          {engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, 0.0f)})
{
}

void FocusCameraSettings::TakeOverHolmCameraAndInput(std::function<void()> onFinished,
                                                     const engine::Object* owner) const
{
    StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
    {
        // onFinished is not called on this path, so a caller waiting for it gets only the log
        // line.
        engine::LogError("FocusCameraSettings.TakeOverHolmCameraAndInput: there is no stage time manager");
        return;
    }
    manager->PushTimeController(
        std::make_shared<StageTimeController_Focus>(*this, std::move(onFinished), owner));
}

}  // namespace holms
