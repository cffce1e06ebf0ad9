#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "splines/SplineMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Feeds a marker's strength to an animator's float parameter every frame: the strongest the marker is
/// for any of the listed controllers' spline objects.
class SplineMarkerAnimatorValue : public engine::Behaviour
{
public:
    void Update() override;

    /// The largest strength of the marker over the controllers' spline objects, from 0; missing
    /// controllers and a missing marker count for nothing.
    float GetBestWeight() const;

    template <class V>
    void Fields(V& v)
    {
        v("splineMarker", splineMarker);
        v("controllers", controllers);
        v("animator", animator);
        v("floatAnimationValue", floatAnimationValue);
    }

    engine::Ref<SplineMarker> splineMarker;
    std::vector<engine::Ref<StageTimeObjectController>> controllers;
    engine::Ref<engine::Animator> animator;
    /// Name hash of the animator's float parameter.
    int32_t floatAnimationValue = 0;
};

}  // namespace holms
