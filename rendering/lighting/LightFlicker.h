#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Lets its light's range and intensity wander by Perlin noise around their values at start.
class LightFlicker : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("rate", rate);
        v("rangeScale", rangeScale);
        v("intensityScale", intensityScale);
    }

    /// Noise units per second of game time.
    float rate = 1.0f;
    float rangeScale = 0.1f;
    float intensityScale = 0.1f;
    float startRange = 0.0f;
    float startIntensity = 0.0f;
    float timer = 0.0f;
    float seed = 0.0f;
};

}  // namespace holms
