/*
 * Builds a highlight curve by stitching the parts together and remapping the result so that its
 * flat middle lies around time 0.
 */
#include "interaction/interactives/InteractiveObjectData.h"

#include <array>

#include "foundation/math/AnimationCurveUtils.h"

namespace holms
{
engine::AnimationCurve InteractiveObjectData::CreateCurve(float size, float secondarySize) const
{
    const float secondary = secondarySize > 0.0f ? secondarySize : 1.0f;
    const std::array<engine::AnimationCurve, 3> parts = {
        inCurve, engine::AnimationCurve::Constant(0.0f, size / secondary, 1.0f), outCurve};
    const engine::AnimationCurve stitched = AnimationCurveUtils::StitchCurves(parts);
    const float s = size > 0.0f ? 1.0f / size : 0.0f;
    // With size 2, secondary size 1 and both curves lasting 1, s is 0.5 and the range is -1 to 1.
    // The stitched curve lasts 4, so its flat middle of 2 lands on -0.5 to 0.5.
    const float from = -(s * AnimationCurveUtils::Duration(inCurve) * secondary + 0.5f);
    const float to = s * AnimationCurveUtils::Duration(outCurve) * secondary + 0.5f;
    return AnimationCurveUtils::RemapCurveToTime(stitched, from, to);
}

}  // namespace holms
