#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// A piece of level geometry with the node points baked for the spline nodes that run over it. Authoring
/// data: node groups lay their nodes onto it when edited; nothing reads it in play.
class NodedGeometry : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("bakedNodeOffsets", bakedNodeOffsets);
        v("bakeRotations", bakeRotations);
        v("bakedNodeRotations", bakedNodeRotations);
    }

    /// One point per node, in node order, local to the geometry.
    std::vector<engine::Vector3> bakedNodeOffsets;
    bool bakeRotations = false;
    /// Euler angles in degrees, index-aligned with the offsets.
    std::vector<engine::Vector3> bakedNodeRotations;
};

}  // namespace holms
