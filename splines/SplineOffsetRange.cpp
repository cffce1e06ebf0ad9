/*
 * Keeps a stretch of a spline as world-unit offsets and derives params from the spline's length at
 * each call. Giving it another spline therefore keeps the distances and changes the fractions: 5
 * to 10 is 0.25 to 0.5 on a length of 20, but 0.125 to 0.25 on 40.
 */
#include "splines/SplineOffsetRange.h"

#include "engine/log/Log.h"
#include "engine/spline/Spline.h"
#include "splines/SplinePosition.h"

namespace holms
{
SplineOffsetRange::SplineOffsetRange(engine::Spline* spline, const FloatRange& offsetRange)
    : _spline(spline), _offsetRange(offsetRange)
{
}

SplineOffsetRange::SplineOffsetRange(engine::Spline* spline, float from, float to)
    : _spline(spline), _offsetRange(from, to)
{
}

void SplineOffsetRange::SetSpline(engine::Spline* value)
{
    _spline.Reset(value);
}

FloatRange SplineOffsetRange::paramRange() const
{
    const engine::Spline* s = spline();
    return _offsetRange * (s ? s->GetInverseLength() : 0.0f);
}

void SplineOffsetRange::SetParamRange(const FloatRange& value)
{
    const engine::Spline* s = spline();
    if (!s)
    {
        engine::LogWarning("Cannot set SplineOffsetRange via param values without a valid spline");
        return;
    }
    _offsetRange = value * s->GetLength();
}

engine::Vector3 SplineOffsetRange::FromPos() const
{
    const engine::Spline* s = spline();
    return s ? s->GetPointAtParam(paramRange().from) : engine::Vector3(0.0f);
}

engine::Vector3 SplineOffsetRange::ToPos() const
{
    const engine::Spline* s = spline();
    return s ? s->GetPointAtParam(paramRange().to) : engine::Vector3(0.0f);
}

bool SplineOffsetRange::Contains(const SplinePosition& position) const
{
    // Two missing splines compare equal, so a range without a spline still contains splineless
    // positions whose offset fits.
    return position.spline() == spline() && _offsetRange.Contains(position.offset());
}

bool SplineOffsetRange::Equals(const ISplineRange& other) const
{
    return spline() == other.spline() && FloatRange::Equals(_offsetRange, other.offsetRange());
}

std::int32_t SplineOffsetRange::GetHashCode() const
{
    // Hashes params, as SplineParamRange does, so the result depends on the spline's length as
    // well. Without a spline the params are zero whatever the offsets.
    return HashOf(spline(), paramRange());
}

}  // namespace holms
