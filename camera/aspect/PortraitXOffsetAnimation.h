#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"

namespace holms
{
/// Slides transforms sideways by an animated curve, on portrait screens only.
class PortraitXOffsetAnimation : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("currentTime", currentTime);
        v("xPositionForTime", xPositionForTime);
        v("transforms", transforms);
    }

    /// Animated.
    float currentTime = 0.0f;
    engine::AnimationCurve xPositionForTime = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    std::vector<engine::Ref<engine::Transform>> transforms;
};

}  // namespace holms
