/*
 * Offers whatever shot a timeline gives for the current time, at a fixed weight. The outputs are
 * reset first, so each false answer leaves a default shot and weight 0.
 */
#include "camera/shots/TimelineCameraShotProvider.h"

#include <optional>

#include "camera/shots/TimelineCameraSnapshots.h"
#include "engine/core/GameObject.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
bool TimelineCameraShotProvider::GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight)
{
    shot = CameraShot::SnapShot();
    outWeight = 0.0f;
    TimelineCameraSnapshots* source = timeline.Get();
    if (!IsActiveAndEnabled() || !(weight > 0.0f) || !source || source->keyFrames.empty())
        return false;
    // The time is read from the clock the timeline itself names, so that its key frames are looked
    // up on their own time scale.
    const std::optional<CameraShot::SnapShot> found =
        source->GetCameraForStageTime(TimeTypeUtils::GetTime(source->timeType));
    // A timeline whose key frames name no shot it has offers nothing.
    if (!found)
        return false;
    shot = *found;
    outWeight = weight;
    return true;
}

std::string TimelineCameraShotProvider::name() const
{
    return GetGameObject()->GetName();
}

}  // namespace holms
