/*
 * Eases a strength and a solidification towards 0 or 1, as the flags for light and lock ask, and
 * shows them on a renderer, a particle system and a collider. The flags and lights come from
 * outside and are merely stored until the next update. The material block is rebuilt when a value
 * changes, whereas particles and collider are refreshed on each update. Without vine data an
 * update does nothing.
 */
#include "interaction/lightphobic/LightPhobicVines.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "interaction/lightphobic/LightPhobicVineData.h"
#include "interaction/lightphobic/VineParticleColours.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
namespace
{
/// Eases towards the target by the clock's delta over `lerpTime`; jumps without a lerp time or outside
/// play.
float EaseTowards(float current, float target, float lerpTime, TimeType clock)
{
    if (!engine::Application::IsPlaying() || lerpTime <= 0.0001f)
        return target;
    // Each call covers a share of the distance still left, so `lerpTime` is not the full duration.
    // With 0.2 s and a delta of 0.02 s the share is 0.1, and a value going from 0 to 1 passes 0.1,
    // 0.19 and 0.271. A delta of `lerpTime` or more arrives at once. The absolute value keeps the
    // easing going when the clock's delta is negative.
    const float t = engine::Mathf::Clamp01(std::fabs(TimeTypeUtils::GetDeltaTime(clock)) / lerpTime);
    return engine::Mathf::Lerp(current, target, t);
}
}  // namespace

void LightPhobicVines::Start()
{
    if (!engine::Application::IsPlaying())
        return;
    engine::Renderer* renderer = vineRenderer.Get();
    if (auto* fixed =
            renderer ? renderer->GetGameObject()->GetComponent<RendererMaterialProperties>() : nullptr)
    {
        // The values are kept here because `ApplyMaterialValues` clears the block and has to put
        // them back on each rebuild.
        copiedProperties = fixed->properties;
        fixed->SetEnabled(false);
    }
    // Called directly, since `SetVisValues` would skip a vine whose values start out at their
    // targets.
    ApplyMaterialValues();
}

void LightPhobicVines::Update()
{
    const LightPhobicVineData* data = vineData();
    if (!data)
        return;
    const float strength =
        EaseTowards(visibleStrength, isNearLight ? 1.0f : 0.0f, data->lerpTime, data->lerpTimeScale);
    const float solidification = EaseTowards(visibleSolidification, isLocked ? 1.0f : 0.0f,
                                             data->solidLerpTime, data->solidLerpTimeScale);
    // Comes before the particles and the collider, which both read the new `visibleStrength`.
    SetVisValues(strength, solidification);
    if (engine::ParticleSystem* particles = particleSystem.Get())
        ColourParticles(*particles, *data);
    // With the default tolerance of 0.8 the collider is on at 0.79 and off from 0.8, both when
    // receding and when growing back.
    if (engine::Collider* walkable = walkableGeomCollider.Get())
        walkable->enabled = visibleStrength < _geometryTolerance;
}

LightPhobicVineData* LightPhobicVines::vineData()
{
    return LightPhobicVineData::Resolve(_vineData, useCustomLineData.Get());
}

void LightPhobicVines::UpdateLightPositions(const NearestPositionList& positions, float lightRadius,
                                            bool nearLight)
{
    // Held per vine, so a locked vine, which the control skips, goes on colouring by the lights it
    // was last told of.
    nearbyLights = positions;
    radius = lightRadius;
    isNearLight = nearLight;
}

void LightPhobicVines::SetVisValues(float strength, float solidification)
{
    // The comparison is exact, so the block is rebuilt for as long as easing still moves a value.
    if (strength == visibleStrength && solidification == visibleSolidification)
        return;
    visibleStrength = strength;
    visibleSolidification = solidification;
    ApplyMaterialValues();
}

void LightPhobicVines::ColourParticles(engine::ParticleSystem& particles, const LightPhobicVineData& data)
{
    // The gradient starts further out as the vine recedes. With a radius of 2.5, an added distance
    // of 3 and a strength of 0.5 it starts at 4, so over a range of 1 a particle 4.5 from the
    // nearest light gets the gradient's middle.
    const float from = engine::Mathf::Lerp(radius, radius + data.addDistanceNearLight, visibleStrength);
    const float range = data.gradientDistanceRange;
    const engine::Transform* space = particles.GetTransform();
    const float spaceY = space->GetPosition().y;
    const float scaleY = space->GetLocalScale().y;
    const bool local = useLocalSpace;
    const FloatRange height = heightRange;
    const NearestPositionList& lights = nearbyLights;
    const engine::Gradient& gradient = data.particleDistanceGradient;
    VineParticleColours::Apply(
        particles, data.particleColourChannel,
        [&](const engine::Vector3& world, const engine::Vector3& own)
        {
            // Without lights the distance is infinite, which ends at the far end of the gradient
            // for a range of any width.
            const float distance =
                lights.Any() ? lights.MinDistance(world) : std::numeric_limits<float>::infinity();
            // A range of no width is a hard edge at `from`.
            const float t = range > 0.0f ? engine::Mathf::Clamp01((distance - from) / range)
                                         : (distance > from ? 1.0f : 0.0f);
            const engine::Color c = gradient.Evaluate(t);
            const float y = local ? VineParticleColours::SafeParam(own.y, height.from, height.to) * scaleY
                                  : -VineParticleColours::SafeParam(world.y - spaceY, height.from, height.to);
            return engine::Color(c.r, engine::Mathf::Clamp01(y), c.b, c.a);
        });
}

void LightPhobicVines::ApplyMaterialValues()
{
    const LightPhobicVineData* data = vineData();
    engine::Renderer* renderer = vineRenderer.Get();
    if (!data || !renderer)
        return;
    // The block is built from nothing each time, in the order fixed values, light look, solid
    // look, so nothing from an earlier state lingers.
    properties.Clear();
    MaterialBlockPropertyUtils::ApplyProperties(properties, copiedProperties);
    MaterialBlockPropertyUtils::ApplyProperties(properties, data->lerpMaterialValues, visibleStrength);
    MaterialBlockPropertyUtils::ApplyProperties(properties, data->solidPropertyAnimator,
                                                visibleSolidification);
    renderer->SetPropertyBlock(properties);
}

}  // namespace holms
