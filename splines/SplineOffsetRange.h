#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"
#include "splines/ISplineRange.h"

namespace holms
{
/// A stretch of one spline kept as offsets in world units. Params given to it are converted unclamped,
/// and only when there is a spline to convert with.
class SplineOffsetRange final : public ISplineRange
{
public:
    SplineOffsetRange() = default;
    SplineOffsetRange(engine::Spline* spline, const FloatRange& offsetRange);
    SplineOffsetRange(engine::Spline* spline, float from, float to);
    SplineOffsetRange(const SplineOffsetRange&) = default;
    SplineOffsetRange& operator=(const SplineOffsetRange&) = default;

    engine::Spline* spline() const override { return _spline.Get(); }
    void SetSpline(engine::Spline* value) override;
    FloatRange offsetRange() const override { return _offsetRange; }
    void SetOffsetRange(const FloatRange& value) override { _offsetRange = value; }
    /// The offsets times the spline's inverse length (0 without a spline).
    FloatRange paramRange() const override;
    /// Stores the params times the length; without a spline it logs a warning and changes nothing.
    void SetParamRange(const FloatRange& value) override;
    engine::Vector3 FromPos() const override;
    engine::Vector3 ToPos() const override;
    /// Tests the position's offset.
    bool Contains(const SplinePosition& position) const override;
    bool Equals(const ISplineRange& other) const override;
    std::int32_t GetHashCode() const override;

    template <class V>
    void Fields(V& v)
    {
        v("_spline", _spline);
        v("_offsetRange", _offsetRange);
    }

private:
    engine::Ref<engine::Spline> _spline;
    FloatRange _offsetRange;
};

}  // namespace holms
