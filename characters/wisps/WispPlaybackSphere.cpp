/*
 * Treats trail points as offsets in polar coordinates from a random spawn point, then converts the
 * sum to a position scaled by `sphereSize`.
 */
#include "characters/wisps/WispPlaybackSphere.h"

#include <memory>

#include "engine/random/Random.h"

namespace holms
{
engine::Vector3 WispPlaybackSphere::TransformPoint(const IWispSpawnData& spawnData,
                                                   const engine::Vector3& point) const
{
    // Spawn data of another kind fails the cast and counts as a spawn at zero.
    const auto* spawn = dynamic_cast<const SpawnData*>(&spawnData);
    const PolarCoord at = spawn ? spawn->coord : PolarCoord(0.0f, 0.0f, 0.0f);
    const engine::Vector3 p = point * pointScale;
    // With a point scale of 1, the point (10, 5, 2) spawned at latitude 30, longitude 90 and
    // radius 20 becomes latitude 35, longitude 100 and radius 22.
    const PolarCoord coord(p.y + at.latitude, p.x + at.longitude, p.z + at.radius);
    return coord.GetPosition() * sphereSize;
}

WispSpawnHandle WispPlaybackSphere::RandomSpawnData() const
{
    auto spawn = std::make_shared<SpawnData>();
    spawn->coord.latitude = minMaxLatitude.RandomValue();
    spawn->coord.longitude = engine::Random::Value() * 360.0f;
    spawn->coord.radius = radius.RandomValue();
    spawn->TransformFunction = GetTransformFunction();
    return spawn;
}

}  // namespace holms
