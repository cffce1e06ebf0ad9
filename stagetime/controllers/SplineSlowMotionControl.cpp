/*
 * Turns an object's strength in a zone into the input manager's speed multiplier on each update,
 * and uses wasInside to restore 1 a single time on leaving.
 */
#include "stagetime/controllers/SplineSlowMotionControl.h"

#include <algorithm>
#include <limits>

#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
void SplineSlowMotionControl::Update()
{
    const SplineMarker* zone = splineMarker.Get();
    const StageTimeObjectController* watched = controller.Get();
    if (!zone || !watched)
        return;
    HolmInputManager* input = HolmInputManager::instance();
    const float strength = zone->GetStrengthOfObject(watched->splineObject());
    // Written negated so that NaN counts as outside, along with zero and negative strengths.
    if (!(strength >= std::numeric_limits<float>::denorm_min()))
    {
        if (wasInside)
        {
            wasInside = false;
            if (input)
                input->SetInputSpeedMultiplier(1.0f);
        }
        return;
    }
    // Blends from 1 to speedMultiplier: 0.25 at strength 0.5 gives 1 - 0.75 * 0.5 = 0.625.
    if (input)
        input->SetInputSpeedMultiplier(1.0f + (speedMultiplier - 1.0f) * std::clamp(strength, 0.0f, 1.0f));
    wasInside = true;
}

}  // namespace holms
