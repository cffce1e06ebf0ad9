/*
 * Works out each frame from the values read at start, so the wander never adds up.
 */
#include "rendering/lighting/LightFlicker.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

namespace holms
{
void LightFlicker::Start()
{
    if (const engine::Light* light = GetComponent<engine::Light>())
    {
        startRange = light->range;
        startIntensity = light->intensity;
    }
    // A random row of the noise lets lights with equal settings flicker differently.
    seed = engine::Random::Value();
}

void LightFlicker::LateUpdate()
{
    timer += rate * engine::Time::GetDeltaTime();
    engine::Light* light = GetComponent<engine::Light>();
    if (!light)
        return;
    // Centres the noise on 0: a start range of 10 with `rangeScale` 0.1 stays within about 9.5 to
    // 10.5.
    const float n = engine::Mathf::PerlinNoise(timer, seed) - 0.5f;
    light->range = startRange + n * startRange * rangeScale;
    light->intensity = startIntensity + n * startIntensity * intensityScale;
}

}  // namespace holms
