#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
class SplinePosition;

/// A stretch of one spline, stored either as params or as offsets; each kind converts to the other on
/// demand and keeps its own range unchanged. A range is not reordered: `from` may exceed `to`.
class ISplineRange
{
public:
    virtual ~ISplineRange() = default;

    /// Null when there is none or it has been destroyed.
    virtual engine::Spline* spline() const = 0;
    virtual void SetSpline(engine::Spline* value) = 0;
    /// World units from the spline's first node.
    virtual FloatRange offsetRange() const = 0;
    virtual void SetOffsetRange(const FloatRange& value) = 0;
    /// Normalised arc length.
    virtual FloatRange paramRange() const = 0;
    virtual void SetParamRange(const FloatRange& value) = 0;
    /// The world points at the `from` and `to` ends.
    virtual engine::Vector3 FromPos() const = 0;
    virtual engine::Vector3 ToPos() const = 0;
    /// On this range's spline and inside the range, ends included.
    virtual bool Contains(const SplinePosition& position) const = 0;

    /// Same spline and approximately equal ranges, compared in this range's own measure, so a param
    /// range and an offset range over one stretch are equal.
    virtual bool Equals(const ISplineRange& other) const = 0;
    /// For both kinds: the spline's hash (0 without one) plus 31 times the hash of the params.
    virtual std::int32_t GetHashCode() const = 0;

    friend bool operator==(const ISplineRange& a, const ISplineRange& b) { return a.Equals(b); }

protected:
    ISplineRange() = default;
    ISplineRange(const ISplineRange&) = default;
    ISplineRange& operator=(const ISplineRange&) = default;

    /// The hash both kinds share.
    static std::int32_t HashOf(const engine::Spline* spline, const FloatRange& params);
};

}  // namespace holms
