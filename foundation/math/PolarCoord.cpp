/*
 * Converts polar coordinates to and from points through MathUtils, maps them to texture
 * coordinates and draws random directions.
 */
#include "foundation/math/PolarCoord.h"

#include <cmath>

#include "engine/random/Random.h"
#include "foundation/math/FloatRange.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
PolarCoord::PolarCoord(const engine::Vector3& position) : PolarCoord(MathUtils::CartesianToPolar(position)) {}

engine::Vector3 PolarCoord::GetPosition() const
{
    return MathUtils::PolarToCartesian(latitude, longitude, radius);
}

engine::Vector2 PolarCoord::GetUV() const
{
    // fmod keeps the sign, so a turn is added and folded again: -90 gives -0.25, then 0.75.
    const float r = std::fmod(longitude / 360.0f, 1.0f);
    const float u = std::fmod(r + 1.0f, 1.0f);
    const float v = FloatRange(-90.0f, 90.0f).GetParam(latitude);
    return engine::Vector2(u, v);
}

PolarCoord PolarCoord::RandomOnSphere()
{
    const float r = engine::Random::Range(-1.0f, 1.0f);
    const float sign = r >= 0.0f ? 1.0f : -1.0f;
    // Squaring the draw but keeping its sign crowds latitudes towards the equator: 0.5 gives 22.5
    // degrees, -0.5 gives -22.5.
    const float latitude = 90.0f * r * r * sign;
    const float longitude = engine::Random::Range(-180.0f, 180.0f);
    return PolarCoord(latitude, longitude, 1.0f);
}

PolarCoord operator*(const PolarCoord& coord, float m)
{
    return PolarCoord(coord.latitude, coord.longitude, coord.radius * m);
}

}  // namespace holms
