#pragma once

#include "engine/content/DataAsset.h"
#include "engine/curve/AnimationCurve.h"

namespace holms
{
/// Authoring data of an interactive object: how its highlight rises and falls around it. Only tools
/// build curves from it; nothing reads it during play.
class InteractiveObjectData : public engine::DataAsset
{
public:
    /// The in-curve, a stretch of value 1 lasting `size / secondarySize`, then the out-curve, laid on the
    /// time range from -(s * inDuration * secondarySize + 0.5) to s * outDuration * secondarySize + 0.5
    /// with s = 1 / size (0 for a size that is not positive). A `secondarySize` that is not positive
    /// counts as 1 in both places.
    engine::AnimationCurve CreateCurve(float size, float secondarySize) const;

    template <class V>
    void Fields(V& v)
    {
        v("inCurve", inCurve);
        v("outCurve", outCurve);
    }

    engine::AnimationCurve inCurve;
    engine::AnimationCurve outCurve;
};

}  // namespace holms
