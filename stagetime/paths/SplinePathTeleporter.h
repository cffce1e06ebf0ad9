#pragma once

#include <vector>

#include "splines/SplineObject.h"
#include "stagetime/paths/SplinePathConnector.h"

namespace holms
{
/// A connector that sends every arriving controller to a spline object somewhere else.
class SplinePathTeleporter : public SplinePathConnector
{
public:
    /// The position of `teleportTo`; `SplinePosition::undefined` when it is none.
    SplinePosition GetOutboundSplinePositionForController(StageTimeObjectController* controller) override;
    /// The node's splines, then the destination's spline (even when it repeats one).
    std::vector<engine::Spline*> AllSplines() const override;
    /// One position per register entry with a present spline, whatever its param and whether or not the
    /// spline is closed: a teleporter is reached wherever its node lies.
    std::vector<SplinePosition> GetAllInboundSplinePositions() const override;
    /// Only the destination.
    std::vector<SplinePosition> GetAllOutboundSplinePositions() const override;

    template <class V>
    void Fields(V& v)
    {
        SplinePathConnector::Fields(v);
        v("teleportTo", teleportTo);
    }

    engine::Ref<SplineObject> teleportTo;
};

}  // namespace holms
