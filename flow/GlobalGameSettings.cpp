/*
 * Hands out the loaded settings asset, or built-in defaults when there is none, and scales input
 * speed by direction.
 */
#include "flow/GlobalGameSettings.h"

#include "engine/log/Log.h"

namespace holms
{
GlobalGameSettings::GlobalGameSettings()
    : timeFadeout(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      timePushBack(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      fixupAnimationSpeedCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f))
{
}

const GlobalGameSettings& GlobalGameSettings::Get()
{
    if (const GlobalGameSettings* loaded = instance())
        return *loaded;
    // Built on the first miss only, so the error is logged once; an asset loaded later still takes
    // over on the next call.
    static const GlobalGameSettings* defaults = []
    {
        engine::LogError("GlobalGameSettings: no settings asset; using the defaults");
        return new GlobalGameSettings();
    }();
    return *defaults;
}

float GlobalGameSettings::GetInputSpeedForDirection(float speed) const
{
    // The sign survives: -0.5 with a back factor of 0.8 gives -0.4.
    return speed >= 0.0f ? speed * forwardInputSpeed() : speed * backInputSpeed();
}

}  // namespace holms
