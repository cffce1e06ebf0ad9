/*
 * Feeds an animator float each frame with the strongest hold a marker's zone has on any of the
 * listed controllers.
 */
#include "stagetime/paths/SplineMarkerAnimatorValue.h"

#include <algorithm>

#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void SplineMarkerAnimatorValue::Update()
{
    AnimationUtils::SafeSetFloat(animator, floatAnimationValue, GetBestWeight());
}

float SplineMarkerAnimatorValue::GetBestWeight() const
{
    const SplineMarker* marker = splineMarker.Get();
    // Starting from 0 means a missing marker or an empty list writes 0; strengths of 0.2 and 0.7
    // give 0.7.
    float best = 0.0f;
    if (!marker)
        return best;
    for (const engine::Ref<StageTimeObjectController>& entry : controllers)
    {
        if (const StageTimeObjectController* controller = entry.Get())
            best = std::max(best, marker->GetStrengthOfObject(controller->splineObject()));
    }
    return best;
}

}  // namespace holms
