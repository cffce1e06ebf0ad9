#pragma once

#include "engine/math/MathTypes.h"

namespace holms
{
/// A point on a sphere: latitude and longitude in degrees (latitude -90 at one pole, 90 at the other;
/// longitude 0 along +z, 90 along +x) and a radius.
struct PolarCoord
{
    PolarCoord() = default;
    PolarCoord(float lat, float lon, float radius = 1.0f) : latitude(lat), longitude(lon), radius(radius) {}
    /// The polar form of a point (`MathUtils::CartesianToPolar`).
    explicit PolarCoord(const engine::Vector3& position);

    float Lat() const { return latitude; }
    float Long() const { return longitude; }

    /// The point (`MathUtils::PolarToCartesian`).
    engine::Vector3 GetPosition() const;
    /// u: the longitude's turn fraction folded into [0, 1); v: (latitude + 90) / 180, unclamped.
    engine::Vector2 GetUV() const;

    /// A random point of the unit sphere from the engine's shared generator, latitude drawn first.
    static PolarCoord RandomOnSphere();

    template <class V>
    void Fields(V& v)
    {
        v("latitude", latitude);
        v("longitude", longitude);
        v("radius", radius);
    }

    float latitude = 0.0f;
    float longitude = 0.0f;
    float radius = 1.0f;
};

/// The same coordinate with its radius times m.
PolarCoord operator*(const PolarCoord& coord, float m);

}  // namespace holms
