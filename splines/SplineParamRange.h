#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"
#include "splines/ISplineRange.h"

namespace holms
{
/// A stretch of one spline kept as params. Offsets given to it are converted and clamped to 0..1.
class SplineParamRange final : public ISplineRange
{
public:
    SplineParamRange() = default;
    SplineParamRange(engine::Spline* spline, const FloatRange& paramRange);
    SplineParamRange(engine::Spline* spline, float from, float to);
    SplineParamRange(const SplineParamRange&) = default;
    SplineParamRange& operator=(const SplineParamRange&) = default;

    engine::Spline* spline() const override { return _spline.Get(); }
    void SetSpline(engine::Spline* value) override;
    /// The params times the spline's length (0 without a spline).
    FloatRange offsetRange() const override;
    /// Stores the offsets times the inverse length, `from` raised to at least 0 and `to` lowered to at
    /// most 1.
    void SetOffsetRange(const FloatRange& value) override;
    FloatRange paramRange() const override { return _paramRange; }
    void SetParamRange(const FloatRange& value) override { _paramRange = value; }
    engine::Vector3 FromPos() const override;
    engine::Vector3 ToPos() const override;
    /// Tests the position's param.
    bool Contains(const SplinePosition& position) const override;
    bool Equals(const ISplineRange& other) const override;
    std::int32_t GetHashCode() const override;

    template <class V>
    void Fields(V& v)
    {
        v("_spline", _spline);
        v("_paramRange", _paramRange);
    }

private:
    engine::Ref<engine::Spline> _spline;
    FloatRange _paramRange;
};

}  // namespace holms
