/*
 * Shows visibility and solidification amounts set from outside and colours particles by their
 * distance to the nearest listed transform. Nothing is eased here, so a changed amount shows in
 * full on the next update. Without vine data neither the particles nor the renderer are touched.
 */
#include "interaction/lightphobic/TransformPhobicVines.h"

#include <algorithm>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "interaction/lightphobic/LightPhobicVineData.h"
#include "interaction/lightphobic/VineParticleColours.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"

namespace holms
{
void TransformPhobicVines::Update()
{
    const LightPhobicVineData* data = vineData();
    if (!data)
        return;
    if (engine::ParticleSystem* particles = particleSystem.Get())
    {
        const float spaceY = particles->GetTransform()->GetPosition().y;
        // The lambda captures locals by reference, which holds because `Apply` calls it before
        // returning and does not keep it.
        VineParticleColours::Apply(
            *particles, data->particleColourChannel,
            [&](const engine::Vector3& world, const engine::Vector3&)
            {
                // With the default range of 1 to 2 metres, particles nearer than 1 stay at the
                // gradient's start and those beyond 2 at its end.
                const float t = engine::Mathf::Clamp01(gradientLerpRange.GetParam(NearestDistance(world)));
                const engine::Color c = data->particleDistanceGradient.Evaluate(t);
                const float green =
                    -VineParticleColours::SafeParam(world.y - spaceY, heightRange.from, heightRange.to);
                return engine::Color(c.r, green, c.b, c.a);
            });
    }
    if (engine::Renderer* shown = renderer.Get())
    {
        // Cleared first, so the block holds just the values of this frame's data and amounts.
        properties.Clear();
        MaterialBlockPropertyUtils::ApplyProperties(properties, data->lerpMaterialValues, visibilityAmount);
        MaterialBlockPropertyUtils::ApplyProperties(properties, data->solidPropertyAnimator,
                                                    solidificationAmount);
        shown->SetPropertyBlock(properties);
    }
}

LightPhobicVineData* TransformPhobicVines::vineData()
{
    return LightPhobicVineData::Resolve(_vineData, useCustomLineData.Get());
}

float TransformPhobicVines::NearestDistance(const engine::Vector3& point) const
{
    // Starting from infinity lets the first transform win; an empty list, or one of missing
    // entries, returns infinity.
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::Transform>& entry : transformsToHideFrom)
    {
        if (const engine::Transform* from = entry.Get())
            nearest = std::min(nearest, engine::Distance(point, from->GetPosition()));
    }
    return nearest;
}

}  // namespace holms
