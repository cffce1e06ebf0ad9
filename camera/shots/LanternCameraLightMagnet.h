#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/time/TimeType.h"

namespace holms
{
class Lantern;

/// A point for camera shots to track: the visible lantern, drawn towards the lantern interactable its
/// holder is nearest to as that one's weight grows, and eased there over `lerpTime`.
class LanternCameraLightMagnet : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("lantern", lantern);
        v("lerpTimeType", lerpTimeType);
        v("nearLightResponse", nearLightResponse);
        v("lerpTime", lerpTime);
    }

    engine::Ref<Lantern> lantern;
    TimeType lerpTimeType = TimeType::RealTime;
    /// Maps the nearest interactable's weight to how far the point is drawn to it.
    engine::AnimationCurve nearLightResponse = AnimationCurveUtils::EaseIn();
    /// Seconds to ease in; 0 or less jumps.
    float lerpTime = 0.5f;
};

}  // namespace holms
