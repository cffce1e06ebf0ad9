#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "splines/SplineMarker.h"

namespace holms
{
/// Particle emission that grows as a character nears a sweet spot: the rate follows the strongest marker
/// strength over every character's spline object.
class SweetSpotParticles : public engine::Behaviour
{
public:
    void Update() override;

    /// The largest strength of the marker over the characters in the scene; 0 without characters.
    float GetStrength() const;

    template <class V>
    void Fields(V& v)
    {
        v("system", system);
        v("sweetSpot", sweetSpot);
        v("changeEmissionRate", changeEmissionRate);
        v("emissionRange", emissionRange);
    }

    engine::Ref<engine::ParticleSystem> system;
    engine::Ref<SplineMarker> sweetSpot;
    bool changeEmissionRate = true;
    /// Particles per second by strength.
    engine::AnimationCurve emissionRange = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 100.0f);
};

}  // namespace holms
