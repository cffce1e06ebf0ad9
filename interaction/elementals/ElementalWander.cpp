/*
 * Moves a transform through a hover zone along smooth noise. InitialiseAtPosition must come first,
 * as it makes the curves loop and picks the seed; each ApplyWander then advances the noise timers,
 * derives a target in the zone and eases the transform towards it.
 */
#include "interaction/elementals/ElementalWander.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "interaction/elementals/ElementalHoverZone.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
void ElementalWander::InitialiseAtPosition(engine::Transform& transform, const engine::Vector3& position)
{
    for (engine::AnimationCurve* curve : {&movementBehavior, &scaleBehavior})
    {
        curve->preWrapMode = engine::WrapMode::Loop;
        curve->postWrapMode = engine::WrapMode::Loop;
    }
    seed = engine::Random::Value() * seedValue;
    transform.SetPosition(position);
    // Starting from nothing lets the glob grow in as ApplyWander eases its scale upwards.
    transform.SetLocalScale(engine::Vector3(0.0f));
}

void ElementalWander::ApplyWander(engine::Transform& transform, const ElementalHoverZone& zone)
{
    using engine::Mathf;
    const float dt = StageTimeManager::GetDeltaTime(timeType);
    const float step = rate * zone.elementalSpeedMultiplier * dt;
    timer += step;
    // The curve is read at the steadily growing timer, so it varies the pace of the noise walk
    // without disturbing its own progress.
    pTimer += step * movementBehavior.Evaluate(timer + seed);
    // Noise of about 0 to 1 is stretched to -1 to 1, so 0.75 becomes 0.5; differing sample
    // coordinates keep the axes from moving in step.
    const engine::Vector3 offset(2.0f * Mathf::PerlinNoise(pTimer, seed) - 1.0f,
                                 2.0f * Mathf::PerlinNoise(seed, pTimer) - 1.0f,
                                 2.0f * Mathf::PerlinNoise(seed - pTimer, seed + pTimer) - 1.0f);
    const engine::Vector3 target = zone.MapUnitSquareToArea(offset);
    transform.SetPosition(engine::SmoothDamp(transform.GetPosition(), target, velocity, timeToPosition,
                                             maxSpeed, engine::Time::GetDeltaTime()));
    if (scaleRate != 0.0f)
    {
        sTimer += dt * scaleRate * scaleBehavior.Evaluate(timer + seed);
        const FloatRange& range = zone.elementalScaleInArea;
        const float s = range.from + Mathf::PerlinNoise(seed, sTimer) * (range.to - range.from);
        // Closes a share of the remaining gap: with dt 0.02 it is a tenth, so scale 0 heading for
        // 1 becomes 0.1.
        transform.SetLocalScale(engine::Lerp(transform.GetLocalScale(), engine::Vector3(s), dt * 5.0f));
    }
}

}  // namespace holms
