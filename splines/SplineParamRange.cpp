/*
 * Keeps a stretch of a spline as params and derives offsets from the current length. Giving it
 * another spline keeps the fractions and changes the distances, the reverse of SplineOffsetRange.
 */
#include "splines/SplineParamRange.h"

#include "engine/spline/Spline.h"
#include "splines/SplinePosition.h"

namespace holms
{
namespace
{
float LengthOf(const engine::Spline* spline)
{
    return spline ? spline->GetLength() : 0.0f;
}

float InverseLengthOf(const engine::Spline* spline)
{
    return spline ? spline->GetInverseLength() : 0.0f;
}
}  // namespace

SplineParamRange::SplineParamRange(engine::Spline* spline, const FloatRange& paramRange)
    : _spline(spline), _paramRange(paramRange)
{
}

SplineParamRange::SplineParamRange(engine::Spline* spline, float from, float to)
    : _spline(spline), _paramRange(from, to)
{
}

void SplineParamRange::SetSpline(engine::Spline* value)
{
    _spline.Reset(value);
}

FloatRange SplineParamRange::offsetRange() const
{
    return _paramRange * LengthOf(spline());
}

void SplineParamRange::SetOffsetRange(const FloatRange& value)
{
    // On a length of 10, offsets -5 to 15 become -0.5 to 1.5 and are stored as 0 to 1. Without a
    // spline the factor is zero, so the old params are overwritten with 0 to 0. The constructors
    // and SetParamRange store params unclamped.
    _paramRange = (value * InverseLengthOf(spline())).ClampRange(0.0f, 1.0f);
}

engine::Vector3 SplineParamRange::FromPos() const
{
    const engine::Spline* s = spline();
    return s ? s->GetPointAtParam(_paramRange.from) : engine::Vector3(0.0f);
}

engine::Vector3 SplineParamRange::ToPos() const
{
    const engine::Spline* s = spline();
    return s ? s->GetPointAtParam(_paramRange.to) : engine::Vector3(0.0f);
}

bool SplineParamRange::Contains(const SplinePosition& position) const
{
    return position.spline() == spline() && _paramRange.Contains(position.param());
}

bool SplineParamRange::Equals(const ISplineRange& other) const
{
    // The other range is asked for params, so an offset range is converted by its own spline's
    // length before the comparison.
    return spline() == other.spline() && FloatRange::Equals(_paramRange, other.paramRange());
}

std::int32_t SplineParamRange::GetHashCode() const
{
    return HashOf(spline(), _paramRange);
}

}  // namespace holms
