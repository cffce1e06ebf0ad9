#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"

namespace engine
{
class Object;
}

namespace holms
{
class Elemental;
class InteractiveObject;
class StageTimeObjectController;

/// The steps that the light bridge and the end beacon share when they consume the lantern's light.
namespace LanternLightTaking
{
/// Pushes a cinematic made from `data` on the stage time manager; `onFinished` is dropped if `owner` is
/// destroyed first. Logs an error without a manager.
void PushCinematic(const StageTimeController_Cinematic::CinematicData& data, std::function<void()> onFinished,
                   const engine::Object* owner);
/// After `delay` seconds (at once when not positive) the glob in the controller's lantern is sent off by
/// `send`, and then, if the holder still carries the lantern, the lantern announces that `taker` took
/// its light. Nothing is taken from an empty lantern, nor once `taker` is gone.
void TakeLightAfterDelay(engine::Ref<StageTimeObjectController> controller, InteractiveObject* taker,
                         float delay, std::function<void(Elemental&)> send);
}  // namespace LanternLightTaking

}  // namespace holms
