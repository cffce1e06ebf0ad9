#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineMesh.h"
#include "splines/SplineObject.h"

namespace holms
{
/// Stretches a spline mesh between two spline objects (each plus an offset in metres), with
/// `segmentsPerMeter` segments per metre of its own spline.
class SplineMeshMatchStartEndObjects : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("splineMesh", splineMesh);
        v("fromTarget", fromTarget);
        v("toTarget", toTarget);
        v("fromOffset", fromOffset);
        v("toOffset", toOffset);
        v("segmentsPerMeter", segmentsPerMeter);
    }

    engine::Ref<engine::SplineMesh> splineMesh;
    engine::Ref<SplineObject> fromTarget;
    engine::Ref<SplineObject> toTarget;
    float fromOffset = 0.0f;
    float toOffset = 0.0f;
    float segmentsPerMeter = 1.0f;
};

}  // namespace holms
