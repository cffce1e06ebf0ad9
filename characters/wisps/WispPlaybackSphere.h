#pragma once

#include "characters/wisps/IWispPlayback.h"
#include "foundation/math/FloatRange.h"
#include "foundation/math/PolarCoord.h"

namespace holms
{
/// Lays trails over a sphere around the player: a trail's x moves in longitude, y in latitude and z in
/// height, from a random spawn point on the sphere.
class WispPlaybackSphere : public IWispPlayback
{
public:
    struct SpawnData : IWispSpawnData
    {
        PolarCoord coord;
    };

    engine::Vector3 TransformPoint(const IWispSpawnData& spawnData,
                                   const engine::Vector3& point) const override;
    /// Latitude in `minMaxLatitude`, any longitude, radius in `radius`.
    WispSpawnHandle RandomSpawnData() const override;

    template <class V>
    void Fields(V& v)
    {
        v("sphereSize", sphereSize);
        v("minMaxLatitude", minMaxLatitude);
        v("radius", radius);
        v("pointScale", pointScale);
    }

    engine::Vector3 sphereSize{1.0f};
    /// Degrees.
    FloatRange minMaxLatitude{0.0f, 45.0f};
    FloatRange radius;
    engine::Vector3 pointScale{1.0f};
};

}  // namespace holms
