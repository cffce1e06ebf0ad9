/*
 * Makes the position of a spline object the node's only exit, and overrides the base class's
 * unsorted getters so that its sorted lookups follow the same rule.
 */
#include "stagetime/paths/SplinePathTeleporter.h"

namespace holms
{
// Asks the destination on each call and bypasses the sorted cache. In play a destination that
// moves is therefore followed here, while the cached outbound list keeps the position it was
// filled with.
SplinePosition SplinePathTeleporter::GetOutboundSplinePositionForController(StageTimeObjectController*)
{
    const SplineObject* destination = teleportTo.Get();
    return destination ? destination->splinePosition() : SplinePosition::undefined;
}

std::vector<engine::Spline*> SplinePathTeleporter::AllSplines() const
{
    std::vector<engine::Spline*> splines = SplinePathConnector::AllSplines();
    const SplineObject* destination = teleportTo.Get();
    // A destination without a spline adds nothing to walk.
    if (destination && destination->spline())
        splines.push_back(destination->spline());
    return splines;
}

std::vector<SplinePosition> SplinePathTeleporter::GetAllInboundSplinePositions() const
{
    std::vector<SplinePosition> positions;
    const engine::SplineNode* node = splineNode.Get();
    if (!node)
        return positions;
    for (const engine::SplineNodeParameter& entry : node->GetParameters())
    {
        // Unlike in the base class, param 0 counts too and gives offset 0.
        if (engine::Spline* spline = entry.spline.Get())
            positions.emplace_back(spline, entry.param * spline->GetLength());
    }
    return positions;
}

std::vector<SplinePosition> SplinePathTeleporter::GetAllOutboundSplinePositions() const
{
    std::vector<SplinePosition> positions;
    if (const SplineObject* destination = teleportTo.Get())
        positions.push_back(destination->splinePosition());
    return positions;
}

}  // namespace holms
