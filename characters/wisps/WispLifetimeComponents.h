#pragma once

// The `IWisp` kinds that ship with the wisp blueprints: a scale that follows the wisp's life and a line
// trail behind it.

#include <cstdint>

#include "characters/wisps/IWispPlayback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/LineRenderer.h"

namespace holms
{
/// Scales the wisp by a curve over its whole life (trail plus lingering, 0 to 1).
class WispScaleOverLifetime : public engine::Behaviour, public IWisp
{
public:
    void UpdateLifetime(float timeAlive, const IWispSpawnData& spawnData, const TrailData& trailData,
                        float deathTimer) override;

    template <class V>
    void Fields(V& v)
    {
        v("scale", scale);
        v("lifetimeCurve", lifetimeCurve);
    }

    engine::Vector3 scale{1.0f};
    engine::AnimationCurve lifetimeCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
};

/// Draws the last `trailTime` seconds of the wisp's trail as a line, sampled from the trail itself (so
/// the line is the same whichever way the clock reached the moment).
class WispSceneTimeTrails : public engine::Behaviour, public IWisp
{
public:
    static constexpr int32_t MAX_STEPS = 32;

    void UpdateLifetime(float timeAlive, const IWispSpawnData& spawnData, const TrailData& trailData,
                        float deathTimer) override;

    template <class V>
    void Fields(V& v)
    {
        v("trailTime", trailTime);
        v("minTimeStep", minTimeStep);
        v("myLine", myLine);
    }

    /// Seconds of trail behind the wisp.
    float trailTime = 0.0f;
    float minTimeStep = 0.033f;
    engine::Ref<engine::LineRenderer> myLine;
};

}  // namespace holms
