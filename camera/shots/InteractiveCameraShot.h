#pragma once

#include "camera/shots/CameraShotData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"
#include "interaction/interactives/InteractionZone.h"

namespace holms
{
/// Weighs a camera shot by how strongly an interaction zone's activating controller stands on its
/// marker, eased over `cameraLerpTime` of its clock: the camera leans into an object while it is usable.
class InteractiveCameraShot : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("interactionZone", interactionZone);
        v("shotData", shotData);
        v("lerpTimeType", lerpTimeType);
        v("cameraLerpTime", cameraLerpTime);
    }

    engine::Ref<InteractionZone> interactionZone;
    engine::Ref<CameraShotData> shotData;
    TimeType lerpTimeType = TimeType::RealTime;
    /// Seconds of `lerpTimeType`; 0 or less copies the strength at once.
    float cameraLerpTime = 0.1f;
};

}  // namespace holms
