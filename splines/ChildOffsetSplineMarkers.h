#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "splines/SplineObject.h"

namespace holms
{
/// Authoring data: spline objects laid out at offsets from one spline object. Its layout runs at edit
/// time; in play it does nothing.
class ChildOffsetSplineMarkers : public engine::Behaviour
{
public:
    struct SplineMarkerPositions
    {
        template <class V>
        void Fields(V& v)
        {
            v("target", target);
            v("offset", offset);
        }

        engine::Ref<SplineObject> target;
        /// World units from `me`.
        float offset = 0.0f;
    };

    template <class V>
    void Fields(V& v)
    {
        v("me", me);
        v("children", children);
    }

    engine::Ref<SplineObject> me;
    std::vector<SplineMarkerPositions> children;
};

}  // namespace holms
