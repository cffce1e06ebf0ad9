#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "splines/SplinePosition.h"

namespace holms
{
class StageTimeObjectController;

/// A component on a spline node shared by several splines that decides where a stage-time object
/// controller goes when it reaches the node. Inbound positions are where a controller arriving forwards
/// along a spline reaches the node, outbound positions where one leaving along a spline starts.
class SplinePathConnector : public engine::Behaviour
{
public:
    /// Fills both sorted caches: from here on in play they are what the connector answers.
    void Start() override;

    /// Where this controller leaves the node; `SplinePosition::undefined` when it has no exit here.
    virtual SplinePosition GetOutboundSplinePositionForController(StageTimeObjectController* controller) = 0;
    /// The splines of the node's register, in register order.
    virtual std::vector<engine::Spline*> AllSplines() const;
    /// One position per register entry with a present spline and a param above 0; a node at the start
    /// of a closed spline is reached at its length (after a full lap), one at the start of an open
    /// spline is never reached.
    virtual std::vector<SplinePosition> GetAllInboundSplinePositions() const;
    /// One position per register entry with a present spline and a param below 1.
    virtual std::vector<SplinePosition> GetAllOutboundSplinePositions() const;

    /// Sorted by spline instance id, then offset. In play the list is computed once and then kept, so
    /// that later changes to the node's splines do not change it; outside play it is computed afresh.
    const std::vector<SplinePosition>& GetAllInboundSplinePositionsSortedFast();
    const std::vector<SplinePosition>& GetAllOutboundSplinePositionsSortedFast();

    /// The first sorted position on the spline, or `SplinePosition::undefined`.
    SplinePosition GetInboundPositionOnSpline(const engine::Spline* spline);
    SplinePosition GetOutboundPositionOnSpline(const engine::Spline* spline);
    /// The inbound offset on the spline; -1 when the connector is not reached along it.
    float GetOffsetOnSpline(const engine::Spline* spline);
    /// The node's register holds the spline.
    bool IsOnSpline(const engine::Spline* spline) const;

    /// Asks every controller that is approaching this node to recalculate its current period, after the
    /// routing here changed.
    void UpdateControllersOnSpline();

    template <class V>
    void Fields(V& v)
    {
        v("splineNode", splineNode);
    }

    engine::Ref<engine::SplineNode> splineNode;

private:
    const std::vector<SplinePosition>& SortedFast(std::optional<std::vector<SplinePosition>>& cache,
                                                  std::vector<SplinePosition> (SplinePathConnector::*all)()
                                                      const);
    static SplinePosition FirstOn(const std::vector<SplinePosition>& sorted, const engine::Spline* spline);

    std::optional<std::vector<SplinePosition>> _inboundPositions;
    std::optional<std::vector<SplinePosition>> _outboundPositions;
};

}  // namespace holms
