/*
 * Maps a ratio through the curve to a delta's weight; enabling or disabling the delta adds it to
 * or removes it from activeDeltas.
 */
#include "camera/director/BlendInCameraDeltas.h"

#include "camera/director/ApplyCameraDeltaSettings.h"

namespace holms
{
void BlendInCameraDeltas::SetWeightDirect(float ratio)
{
    ApplyCameraDeltaSettings* delta = cameraDeltas.Get();
    if (!delta)
        return;
    const float weight = cameraBlendCurve.Evaluate(ratio);
    delta->weight = weight;
    delta->SetEnabled(weight > 0.0f);
}

}  // namespace holms
