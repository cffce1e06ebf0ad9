/*
 * Sets a particle system's emission rate each frame by running the strongest marker strength among
 * the scene's characters through a curve.
 */
#include "interaction/effects/SweetSpotParticles.h"

#include <algorithm>

#include "engine/core/SceneQueries.h"
#include "stagetime/characters/Character.h"

namespace holms
{
float SweetSpotParticles::GetStrength() const
{
    const SplineMarker* marker = sweetSpot.Get();
    if (!marker)
        return 0.0f;
    // Starting at 0 means a negative strength counts as none.
    float strongest = 0.0f;
    for (const Character* character : engine::FindObjectsOfType<Character>())
    {
        if (const SplineObject* body = character->GetSplineObject())
            strongest = std::max(strongest, marker->GetStrengthOfObject(body));
    }
    return strongest;
}

void SweetSpotParticles::Update()
{
    engine::ParticleSystem* particles = system.Get();
    // Checked before GetStrength, so the search through the scene's characters is skipped when its
    // result would go unused.
    if (!particles || !changeEmissionRate)
        return;
    particles->emission.rateOverTime = emissionRange.Evaluate(GetStrength());
}

}  // namespace holms
