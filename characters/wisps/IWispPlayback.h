#pragma once

#include <functional>
#include <memory>

#include "characters/wisps/TrailData.h"
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// Where one wisp's copy of a trail is placed: made by a playback space, which it also names as the
/// function that turns trail points into positions.
class IWispSpawnData
{
public:
    using TransformWispData = std::function<engine::Vector3(const IWispSpawnData&, const engine::Vector3&)>;

    virtual ~IWispSpawnData() = default;

    TransformWispData TransformFunction;
};

struct IWispSpawnUtils
{
    /// The trail point as a local position of the wisp's player; the point itself when the space that
    /// made the spawn is gone.
    static engine::Vector3 TransformPoint(const IWispSpawnData& data, const engine::Vector3& point)
    {
        return data.TransformFunction ? data.TransformFunction(data, point) : point;
    }
};

/// Spawn data is made once and only read after: wisp records share it.
using WispSpawnHandle = std::shared_ptr<const IWispSpawnData>;

/// A playback space: lays trails out around the wisp player.
class IWispPlayback : public engine::Behaviour
{
public:
    virtual engine::Vector3 TransformPoint(const IWispSpawnData& spawnData,
                                           const engine::Vector3& point) const = 0;
    virtual WispSpawnHandle RandomSpawnData() const = 0;
    /// `TransformPoint` as a callable that reads this space through a handle (so a spawn outliving its
    /// space places nothing wrongly: it falls back to the raw point).
    IWispSpawnData::TransformWispData GetTransformFunction() const;
};

/// A component on a wisp object that follows the wisp's life.
class IWisp
{
public:
    virtual ~IWisp() = default;
    /// `timeAlive`: seconds along the trail (past its end while lingering); `deathTimer`: the seconds it
    /// lingers after the trail ends.
    virtual void UpdateLifetime(float timeAlive, const IWispSpawnData& spawnData, const TrailData& trailData,
                                float deathTimer) = 0;
};

}  // namespace holms
