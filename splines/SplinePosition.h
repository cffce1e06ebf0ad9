#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"

namespace holms
{
struct AxisMask;

/// A place on a spline: the spline and a distance along it in world units from its first node (the
/// offset). The param is the same distance normalised by the spline's length (0 at the start, 1 at the
/// end). A position without a spline measures 0 everywhere and is never valid; one whose spline has been
/// destroyed counts as having none.
class SplinePosition
{
public:
    SplinePosition() = default;
    SplinePosition(engine::Spline* spline, float offset) : _spline(spline), _offset(offset) {}
    SplinePosition(const engine::Ref<engine::Spline>& spline, float offset) : _spline(spline), _offset(offset)
    {
    }

    static SplinePosition WithOffset(engine::Spline* spline, float offset);
    /// Offset = the spline's length times the param.
    static SplinePosition WithParam(engine::Spline* spline, float param);

    /// Null when there is none or it has been destroyed.
    engine::Spline* spline() const { return _spline.Get(); }
    /// World units from the spline's first node.
    float offset() const { return _offset; }
    /// Offset times the spline's inverse length; 0 without a spline.
    float param() const;
    /// 0 without a spline.
    float splineLength() const;
    float splineInverseLength() const;

    /// Folded once onto a closed spline: an offset below 0 gains one length, one above the length loses
    /// one; everything else (open splines, 0 and the length themselves) is unchanged.
    SplinePosition Wrapped() const;
    /// A spline and 0 <= param <= 1, both ends included.
    bool IsValid() const;

    /// The world point at `param`; the origin without a spline.
    engine::Vector3 GetPosition() const;
    /// The spline's orientation at `param` kept within 0.001..0.999, so that the ends, where a curve's
    /// direction is least settled, never decide a facing. Identity without a spline.
    engine::Quaternion GetOrientation() const;
    engine::Quaternion GetRotation() const { return GetOrientation(); }
    /// That orientation with the Euler angles of the axes the mask leaves off set to 0.
    engine::Quaternion GetRotation(const AxisMask& mask) const;
    engine::Vector3 GetRotationEulers(const AxisMask& mask) const;
    /// `GetPosition()` and `GetOrientation()`, the very values those give, with the spline asked once.
    void GetPositionAndOrientation(engine::Vector3& position, engine::Quaternion& orientation) const;

    /// The node nearest in param, scanning the nodes in order and stopping at the first that is not
    /// strictly closer than the one before (of two at the same distance the earlier wins). Null when the
    /// spline has no nodes or there is no spline.
    engine::SplineNode* FindNearestSplineNode() const;

    /// "[{0}:{1}]": the spline's name ("NULL" without one) and the offset.
    std::string ToString() const;

    /// Same spline (two missing splines count as the same) and offsets within 1e-5, inclusive.
    bool Equals(const SplinePosition& other) const;
    friend bool operator==(const SplinePosition& a, const SplinePosition& b) { return a.Equals(b); }
    /// 0 without a spline, else the spline's hash plus 31 times the offset's.
    std::int32_t GetHashCode() const;
    /// On one spline (or both without), the offsets compared exactly: -1, 0 or 1, with no tolerance, so
    /// two equal positions can still order unequal. Otherwise positions without a spline sort last and
    /// splines order by ascending instance id.
    int CompareTo(const SplinePosition& other) const;

    /// Stored form: the spline and the offset.
    template <class V>
    void Fields(V& v)
    {
        v("_spline", _spline);
        v("_offset", _offset);
    }

    /// No spline, offset -1.
    static const SplinePosition undefined;

private:
    engine::Ref<engine::Spline> _spline;
    float _offset = 0.0f;
};

inline const SplinePosition SplinePosition::undefined{engine::Ref<engine::Spline>(), -1.0f};

}  // namespace holms
