/*
 * Splits lightning into a routine that times the strikes and an Update that fades each flash. The
 * routine lights the lamp and records the flash's time and strength; Update reads those two and
 * eases back to the values Awake saved. A flash that comes during a fade starts the fade over from
 * full strength.
 */
#include "rendering/lighting/LightningFlicker.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace holms
{
void LightningFlicker::Awake()
{
    lightComponent = GetComponent<engine::Light>();
    if (const engine::Light* light = lightComponent.Get())
    {
        baseIntensity = light->intensity;
        baseColour = light->color;
    }
}

void LightningFlicker::OnEnable()
{
    StartRoutine(StrikeControl());
}

engine::Routine LightningFlicker::StrikeControl()
{
    while (true)
    {
        // The wait comes first, so enabling the component does not strike at once.
        co_await InitiateNextStrikeAfterSeconds(
            engine::Random::Range(minTimeBetweenStrikes, maxTimeBetweenStrikes));
        co_await InitiateLightningStrikeWithFlashCount(
            engine::Random::Range(minFlashesPerStrike, maxFlashesPerStrike));
    }
}

engine::Routine LightningFlicker::InitiateNextStrikeAfterSeconds(float waitDuration)
{
    co_await engine::WaitForSeconds(waitDuration);
}

engine::Routine LightningFlicker::InitiateLightningStrikeWithFlashCount(int flashCount)
{
    for (int flash = 0; flash < flashCount; ++flash)
    {
        if (engine::Light* light = lightComponent.Get())
            light->intensity = flashIntensity;
        // Recorded even without a light, so the timing runs on regardless.
        lastFlashTime = engine::Time::GetTime();
        lastFlashIntensity = flashIntensity;
        // The pause also follows the last flash and so adds to the wait before the next strike.
        co_await engine::WaitForSeconds(engine::Random::Range(minTimeBetweenFlashes, maxTimeBetweenFlashes));
    }
}

void LightningFlicker::Update()
{
    engine::Light* light = lightComponent.Get();
    if (!light)
        return;
    const float since = engine::Time::GetTime() - lastFlashTime;
    if (since > flashFalloffDuration)
    {
        // The last frame of a fall-off seldom lands on its end: the first frame past it puts the light's
        // own values back, once, and the light is then left alone.
        if (fallingBack)
        {
            light->intensity = baseIntensity;
            light->color = baseColour;
            fallingBack = false;
        }
        return;
    }
    fallingBack = true;
    // At 0.05 s into a fall-off of 0.2 s, t is 0.25. A duration of 0 gives 1, the end of the fade,
    // and avoids dividing by zero.
    const float t = flashFalloffDuration > 0.0f ? since / flashFalloffDuration : 1.0f;
    light->intensity = engine::Ease(flashFalloffEasing, lastFlashIntensity, baseIntensity, t);
    light->color = engine::Lerp(flashColour, baseColour, t);
}

}  // namespace holms
