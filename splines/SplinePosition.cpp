/*
 * Holds a place on a spline as a world-unit offset and answers questions about it. Most lookups
 * first turn the offset into a param through the spline's inverse length, then ask the spline.
 * Without a spline these fall back to zero, identity or null instead of failing. Offsets are not
 * clamped on the way in, so IsValid and Wrapped exist for callers that may step past an end.
 */
#include "splines/SplinePosition.h"

#include <limits>

#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "engine/text/Format.h"
#include "foundation/collections/ItemTraits.h"
#include "foundation/math/AxisMask.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
namespace
{
constexpr float kOrientationParamMin = 0.001f;
constexpr float kOrientationParamMax = 0.999f;
constexpr float kEqualOffsetTolerance = 1e-5f;

// The param an orientation is taken at: kept off the ends.
float OrientationParam(float p)
{
    // Written out rather than std::clamp so that a NaN param lands on an end instead of passing through.
    if (!(p >= kOrientationParamMin))
        return kOrientationParamMin;
    if (p > kOrientationParamMax)
        return kOrientationParamMax;
    return p;
}

// float.CompareTo: NaN sorts below every number and equals itself, so sorting by it stays a strict
// weak order even for a corrupted offset.
int CompareFloats(float a, float b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    if (a == b)
        return 0;
    // Reached only when at least one value is NaN, since the three tests above settle every other
    // pair.
    const bool aNaN = a != a;
    const bool bNaN = b != b;
    if (aNaN && bNaN)
        return 0;
    return aNaN ? -1 : 1;
}
}  // namespace

SplinePosition SplinePosition::WithOffset(engine::Spline* spline, float offset)
{
    return SplinePosition(spline, offset);
}

SplinePosition SplinePosition::WithParam(engine::Spline* spline, float param)
{
    // The param is not clamped: 1.5 on a length of 10 gives offset 15, which IsValid rejects.
    return SplinePosition(spline, spline ? spline->GetLength() * param : 0.0f);
}

float SplinePosition::param() const
{
    return _offset * splineInverseLength();
}

float SplinePosition::splineLength() const
{
    const engine::Spline* s = spline();
    return s ? s->GetLength() : 0.0f;
}

float SplinePosition::splineInverseLength() const
{
    const engine::Spline* s = spline();
    return s ? s->GetInverseLength() : 0.0f;
}

SplinePosition SplinePosition::Wrapped() const
{
    engine::Spline* s = spline();
    if (!s || !s->autoClose)
        return *this;
    const float length = s->GetLength();
    // Moves by one length at most. On a closed spline of length 10, -2 becomes 8 and 12 becomes 2,
    // but 25 becomes 15 and is still outside. An offset of exactly 10 stays at the end rather than
    // becoming 0.
    if (_offset < 0.0f)
        return SplinePosition(s, _offset + length);
    if (_offset > length)
        return SplinePosition(s, _offset - length);
    return *this;
}

bool SplinePosition::IsValid() const
{
    if (!spline())
        return false;
    const float p = param();
    // A NaN param fails both comparisons and so counts as invalid.
    return p >= 0.0f && p <= 1.0f;
}

engine::Vector3 SplinePosition::GetPosition() const
{
    const engine::Spline* s = spline();
    return s ? s->GetPointAtParam(param()) : engine::Vector3(0.0f);
}

engine::Quaternion SplinePosition::GetOrientation() const
{
    const engine::Spline* s = spline();
    if (!s)
        return engine::QuaternionIdentity();
    // At param 1 the orientation is read at 0.999, while GetPosition still uses the true end.
    return s->GetOrientationAtParam(OrientationParam(param()));
}

void SplinePosition::GetPositionAndOrientation(engine::Vector3& position,
                                               engine::Quaternion& orientation) const
{
    const engine::Spline* s = spline();
    if (!s)
    {
        position = engine::Vector3(0.0f);
        orientation = engine::QuaternionIdentity();
        return;
    }
    const float p = _offset * s->GetInverseLength();
    // Gives what GetPosition and GetOrientation would, from one param and one spline call. Only
    // the orientation's param is kept off the ends.
    s->GetPointAndOrientationAtParams(p, OrientationParam(p), position, orientation);
}

engine::Quaternion SplinePosition::GetRotation(const AxisMask& mask) const
{
    return AxisMask::Mask(mask, GetOrientation());
}

engine::Vector3 SplinePosition::GetRotationEulers(const AxisMask& mask) const
{
    // Masks the Euler angles themselves, whereas GetRotation masks the quaternion.
    return AxisMask::Mask(mask, engine::EulerFromQuaternion(GetOrientation()));
}

engine::SplineNode* SplinePosition::FindNearestSplineNode() const
{
    const engine::Spline* s = spline();
    if (!s)
        return nullptr;
    const float p = param();
    engine::SplineNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<engine::SplineNode>& entry : s->GetNodes())
    {
        engine::SplineNode* node = entry.Get();
        float nodeParam = 0.0f;
        if (!node || !node->TryGetParameter(s, nodeParam))
            continue;
        const float distance = nodeParam > p ? nodeParam - p : p - nodeParam;
        // Stopping here relies on the nodes being listed in param order, where the distance falls
        // and then rises. For param 0.6 and nodes at 0, 0.5 and 1 the distances are 0.6, 0.1 and
        // 0.4, so the walk ends at the third and returns the second. On a tie the earlier node
        // wins.
        if (!(distance < bestDistance))
            break;
        bestDistance = distance;
        best = node;
    }
    return best;
}

std::string SplinePosition::ToString() const
{
    const engine::Spline* s = spline();
    return engine::Format("[{0}:{1}]", s ? s->GetName() : std::string("NULL"), _offset);
}

bool SplinePosition::Equals(const SplinePosition& other) const
{
    // Both splines may be missing, in which case the offsets alone decide.
    return spline() == other.spline() && MathUtils::Almost(_offset, other._offset, kEqualOffsetTolerance);
}

std::int32_t SplinePosition::GetHashCode() const
{
    const engine::Spline* s = spline();
    if (!s)
        return 0;
    // Summed unsigned, because overflow wraps there while signed overflow is undefined.
    const auto hash = static_cast<std::uint32_t>(s->GetHashCode()) +
                      31u * static_cast<std::uint32_t>(FloatHashCode(_offset));
    return static_cast<std::int32_t>(hash);
}

int SplinePosition::CompareTo(const SplinePosition& other) const
{
    const engine::Spline* a = spline();
    const engine::Spline* b = other.spline();
    // Offsets are compared exactly, because a tolerance would not be transitive and could upset a
    // sort. Two positions without a spline also land here.
    if (a == b)
        return CompareFloats(_offset, other._offset);
    if (!a)
        return 1;
    if (!b)
        return -1;
    // Positions on different splines are grouped by instance ID, which says nothing about where
    // the splines lie. Those without a spline come last.
    const std::int32_t idA = a->GetInstanceID();
    const std::int32_t idB = b->GetInstanceID();
    return idA < idB ? -1 : (idA > idB ? 1 : 0);
}

}  // namespace holms
