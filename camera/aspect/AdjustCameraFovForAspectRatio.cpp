/*
 * Sets a camera's field of view from its aspect, once.
 */
#include "camera/aspect/AdjustCameraFovForAspectRatio.h"

#include "engine/math/Mathf.h"

namespace holms
{
void AdjustCameraFovForAspectRatio::Start()
{
    engine::Camera* camera = cam.Get();
    if (!camera)
        return;
    // With the default ranges, an aspect of 1 gives t = 0.64 and a field of view of 52.8.
    t = engine::Mathf::InverseLerp(ratioRangeWidestTallest.from, ratioRangeWidestTallest.to,
                                   camera->GetAspect());
    camera->fieldOfView = fovRangeWidestTallest.GetValue(t);
}

}  // namespace holms
