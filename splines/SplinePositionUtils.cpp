/*
 * Derives new spline positions from given ones, compares them and carries points from a position's
 * frame into world space. Inputs are taken by const reference and results are fresh values, so no
 * position is changed in place. Offsets pass through without any range check; a caller that may
 * step past an end uses `Wrapped()` or `IsValid()` on the result.
 */
#include "splines/SplinePositionUtils.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "foundation/math/AxisMask.h"
#include "foundation/math/MathUtils.h"

namespace holms::SplinePositionUtils
{
int Compare(const SplinePosition& a, const SplinePosition& b)
{
    return a.CompareTo(b);
}

SplinePosition AddOffset(const SplinePosition& position, float distance)
{
    // On a closed spline of length 20, offset 15 plus 8 gives 23, which `Wrapped()` folds to 3.
    return SplinePosition(position.spline(), position.offset() + distance);
}

SplinePosition WithOffset(const SplinePosition& position, float offset)
{
    return SplinePosition(position.spline(), offset);
}

engine::Vector3 TransformPoint(const SplinePosition& pos, const engine::Vector3& point)
{
    return pos.GetPosition() + pos.GetOrientation() * point;
}

engine::Vector3 TransformPoint(const SplinePosition& pos, const engine::Vector3& point,
                               const AxisMask& axisMask)
{
    return pos.GetPosition() + pos.GetRotation(axisMask) * point;
}

bool IsAtSplineEnd(const SplinePosition& position)
{
    // Without a spline the length reads 0, so the offset is then compared with 0.
    return MathUtils::Almost(position.offset(), position.splineLength(), 1e-5f);
}

std::optional<bool> IsPositionBefore(const SplinePosition& position, const SplinePosition& other)
{
    // Two positions that both lack a spline pass this test and are ordered by offset.
    if (position.spline() != other.spline())
        return std::nullopt;
    return position.offset() < other.offset();
}

SplinePosition GetSplinePosition(const engine::SplineNode* node, engine::Spline* spline)
{
    float param = 0.0f;
    // A param of 0.25 on a spline 40 units long becomes offset 10.
    if (node && spline && node->TryGetParameter(spline, param))
        return SplinePosition(spline, param * spline->GetLength());
    // Either pointer may be null on this path, so each is tested again before it is used.
    const std::string nodeName = node ? node->GetName() : std::string();
    const std::string splineName = spline ? spline->GetName() : std::string("NULL_SPLINE");
    engine::LogError(nodeName + " has no position on " + splineName, node ? node->GetGameObject() : nullptr);
    return SplinePosition::undefined;
}

}  // namespace holms::SplinePositionUtils
