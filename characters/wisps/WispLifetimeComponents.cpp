/*
 * Drives a wisp's scale and its line from the time it has been alive. Both are computed afresh
 * from the arguments on each call, with no state carried between calls.
 */
#include "characters/wisps/WispLifetimeComponents.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace holms
{
void WispScaleOverLifetime::UpdateLifetime(float timeAlive, const IWispSpawnData& /*spawnData*/,
                                           const TrailData& trailData, float deathTimer)
{
    const float total = trailData.duration() + deathTimer;
    // With a 4 s trail and 1 s of lingering, 2.5 s alive reads the curve at 0.5. A total of 0
    // would divide by zero, so the scale is left alone.
    if (total > 0.0f)
        GetTransform()->SetLocalScale(scale * lifetimeCurve.Evaluate(timeAlive / total));
}

void WispSceneTimeTrails::UpdateLifetime(float timeAlive, const IWispSpawnData& spawnData,
                                         const TrailData& trailData, float /*deathTimer*/)
{
    engine::LineRenderer* line = myLine.Get();
    if (!line)
        return;
    const float from = std::max(0.0f, timeAlive - trailTime);
    const float width = timeAlive - from;
    if (!(width > 0.0f))
    {
        line->SetPositions({});
        return;
    }
    // A width of 0.5 s at steps of 0.033 s gives 16 points. At least 2 are needed, as the loop
    // divides by count - 1.
    const float steps = minTimeStep > 0.0f ? std::ceil(width / minTimeStep) : static_cast<float>(MAX_STEPS);
    const int count = static_cast<int>(std::clamp(steps, 2.0f, static_cast<float>(MAX_STEPS)));
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
    {
        const float t =
            engine::Mathf::Lerp(from, timeAlive, static_cast<float>(k) / static_cast<float>(count - 1));
        points.push_back(IWispSpawnUtils::TransformPoint(spawnData, trailData.Interpolate(t)));
    }
    line->SetPositions(std::move(points));
}

}  // namespace holms
