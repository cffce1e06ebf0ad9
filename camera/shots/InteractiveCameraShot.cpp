/*
 * Eases the weight of a separate `CameraShotData` towards the zone's strength, and that component
 * then offers the shot; without a zone the weight eases to 0.
 */
#include "camera/shots/InteractiveCameraShot.h"

#include <algorithm>

#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void InteractiveCameraShot::Update()
{
    CameraShotData* shot = shotData.Get();
    if (!shot)
        return;
    const InteractionZone* zone = interactionZone.Get();
    const float strength = zone ? zone->GetActiveStrength() : 0.0f;
    if (cameraLerpTime > 0.0f)
    {
        // The share of the remaining gap closed this frame: 0.02 s of 0.1 s is a fifth, so a
        // weight of 0 heading for 1 goes to 0.2, then 0.36. The clamp keeps a long frame from
        // overshooting.
        const float t = std::clamp(TimeTypeUtils::GetDeltaTime(lerpTimeType) / cameraLerpTime, 0.0f, 1.0f);
        shot->weight += (strength - shot->weight) * t;
    }
    else
    {
        shot->weight = strength;
    }
}

}  // namespace holms
