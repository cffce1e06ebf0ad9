/*
 * Turns a ratio into a pair of neighbouring points and a local ratio, then leaves the blending to
 * the base class. The water step comes last because the blend may have changed the ocean material.
 */
#include "characters/lighting/SimpleSplineLightingControls.h"

#include "rendering/lighting/SceneLightingController.h"

namespace holms
{
void SimpleSplineLightingControls::Update()
{
    if (!SceneLightingController::instance())
        return;
    const std::vector<const SplineLightingControlPoint*> points = LivePoints();
    // A listed point that no longer exists makes the sizes differ; the controller's place then
    // decides, so the ratio is not spread over the wrong segments.
    const bool wholeList = points.size() == lightingPoints.size();
    if (wholeList && points.size() == 2)
    {
        UpdateLighting(*points[0], *points[1], ratio);
    }
    else if (wholeList && points.size() == 3)
    {
        // Each half covers one segment: 0.75 blends the second and third points at 2 * (0.75 -
        // 0.5) = 0.5.
        if (ratio < 0.5f)
            UpdateLighting(*points[0], *points[1], 2.0f * ratio);
        else
            UpdateLighting(*points[1], *points[2], 2.0f * (ratio - 0.5f));
    }
    else if (wholeList && points.size() == 4)
    {
        if (ratio < 0.3333333f)
            UpdateLighting(*points[0], *points[1], 3.0f * ratio);
        else if (ratio < 0.6666666f)
            UpdateLighting(*points[1], *points[2], 3.0f * (ratio - 0.3333333f));
        else
            UpdateLighting(*points[2], *points[3], 3.0f * (ratio - 0.6666666f));
    }
    else
    {
        UpdateFromController();
    }
    UpdateWater();
}

}  // namespace holms
