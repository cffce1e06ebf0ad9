#pragma once

#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/math/AnimationCurveUtils.h"

namespace holms
{
class ApplyCameraDeltaSettings;

/// Drives a camera delta's weight through a blend curve; the delta takes part only while its weight
/// is above 0.
class BlendInCameraDeltas
{
public:
    virtual ~BlendInCameraDeltas() = default;

    /// The delta's weight becomes the curve at `ratio`; it is enabled exactly when that is above 0.
    void SetWeightDirect(float ratio);

    template <class V>
    void Fields(V& v)
    {
        v("cameraDeltas", cameraDeltas);
        v("cameraBlendCurve", cameraBlendCurve);
    }

    engine::Ref<ApplyCameraDeltaSettings> cameraDeltas;
    engine::AnimationCurve cameraBlendCurve = AnimationCurveUtils::EaseIn();
};

}  // namespace holms
