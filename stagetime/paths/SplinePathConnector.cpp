/*
 * Turns a spline node's register into sorted lists of the positions where controllers reach and
 * leave it, and answers lookups by spline from those lists. The unsorted getters are virtual, so a
 * subclass that overrides them also changes what the lookups return. Each direction has its own
 * cache, which is reused only while the application is playing.
 */
#include "stagetime/paths/SplinePathConnector.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "splines/PathChanges.h"
#include "splines/SplinePositionUtils.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
// The returned lists are ignored; the calls matter for the caches they fill.
void SplinePathConnector::Start()
{
    GetAllInboundSplinePositionsSortedFast();
    GetAllOutboundSplinePositionsSortedFast();
}

std::vector<engine::Spline*> SplinePathConnector::AllSplines() const
{
    std::vector<engine::Spline*> splines;
    if (const engine::SplineNode* node = splineNode.Get())
    {
        for (const engine::SplineNodeParameter& entry : node->GetParameters())
        {
            if (engine::Spline* spline = entry.spline.Get())
                splines.push_back(spline);
        }
    }
    return splines;
}

std::vector<SplinePosition> SplinePathConnector::GetAllInboundSplinePositions() const
{
    std::vector<SplinePosition> positions;
    const engine::SplineNode* node = splineNode.Get();
    if (!node)
        return positions;
    for (const engine::SplineNodeParameter& entry : node->GetParameters())
    {
        engine::Spline* spline = entry.spline.Get();
        if (!spline)
            continue;
        // The param is a fraction of the spline's length: 0.25 on a length of 8 gives offset 2. A
        // param of 0 on a closed spline gives offset 8.
        if (entry.param > 0.0f)
            positions.emplace_back(spline, entry.param * spline->GetLength());
        else if (spline->autoClose)
            positions.emplace_back(spline, spline->GetLength());
    }
    return positions;
}

std::vector<SplinePosition> SplinePathConnector::GetAllOutboundSplinePositions() const
{
    std::vector<SplinePosition> positions;
    const engine::SplineNode* node = splineNode.Get();
    if (!node)
        return positions;
    for (const engine::SplineNodeParameter& entry : node->GetParameters())
    {
        engine::Spline* spline = entry.spline.Get();
        // An entry at param 1 is left out even on a closed spline, while param 0 is kept and gives
        // offset 0.
        if (spline && entry.param < 1.0f)
            positions.emplace_back(spline, entry.param * spline->GetLength());
    }
    return positions;
}

// The reference returned points into the cache. Outside play the next call for the same list
// replaces its contents, so don't hold on to it or its iterators.
const std::vector<SplinePosition>& SplinePathConnector::SortedFast(
    std::optional<std::vector<SplinePosition>>& cache,
    std::vector<SplinePosition> (SplinePathConnector::*all)() const)
{
    if (cache && engine::Application::IsPlaying())
        return *cache;
    std::vector<SplinePosition> positions = (this->*all)();
    // The sort is stable, so positions that compare equal stay in register order.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const SplinePosition& a, const SplinePosition& b)
                     { return SplinePositionUtils::Compare(a, b) < 0; });
    cache = std::move(positions);
    return *cache;
}

const std::vector<SplinePosition>& SplinePathConnector::GetAllInboundSplinePositionsSortedFast()
{
    return SortedFast(_inboundPositions, &SplinePathConnector::GetAllInboundSplinePositions);
}

const std::vector<SplinePosition>& SplinePathConnector::GetAllOutboundSplinePositionsSortedFast()
{
    return SortedFast(_outboundPositions, &SplinePathConnector::GetAllOutboundSplinePositions);
}

SplinePosition SplinePathConnector::FirstOn(const std::vector<SplinePosition>& sorted,
                                            const engine::Spline* spline)
{
    if (!spline)
        return SplinePosition::undefined;
    // Offsets ascend within a spline, so if it is listed at offsets 2 and 6, the position at 2 is
    // returned.
    for (const SplinePosition& position : sorted)
    {
        if (position.spline() == spline)
            return position;
    }
    return SplinePosition::undefined;
}

SplinePosition SplinePathConnector::GetInboundPositionOnSpline(const engine::Spline* spline)
{
    return FirstOn(GetAllInboundSplinePositionsSortedFast(), spline);
}

SplinePosition SplinePathConnector::GetOutboundPositionOnSpline(const engine::Spline* spline)
{
    return FirstOn(GetAllOutboundSplinePositionsSortedFast(), spline);
}

// A failed lookup needs no check here: it returns `SplinePosition::undefined`, whose offset serves
// as the -1 result.
float SplinePathConnector::GetOffsetOnSpline(const engine::Spline* spline)
{
    return GetInboundPositionOnSpline(spline).offset();
}

// Reads the register directly instead of the caches, so in play it can disagree with the lookups
// once the node's splines have changed.
bool SplinePathConnector::IsOnSpline(const engine::Spline* spline) const
{
    const engine::SplineNode* node = splineNode.Get();
    return node && spline && node->ContainsParameter(spline);
}

// Leaves the sorted caches alone: in play, calling this does not make the lookups pick up a
// changed register.
void SplinePathConnector::UpdateControllersOnSpline()
{
    // The exits changed: every plan through here is stale, not only those of approaching controllers.
    PathChanges::Note();
    const engine::SplineNode* node = splineNode.Get();
    for (const engine::Ref<StageTimeObjectController>& entry : SplineNetworkManager::GetAllControllers())
    {
        StageTimeObjectController* controller = entry.Get();
        if (controller && controller->IsApproachingNode(node))
            controller->RecalculateCurrentPeriod();
    }
}

}  // namespace holms
