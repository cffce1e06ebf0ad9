/*
 * Gives readers the loaded asset when there is one, else a default object built on the first miss,
 * whose curves come from the constructor and whose numbers come from the header.
 */
#include "foundation/game/GlobalGameSettings.h"

#include "engine/core/Engine.h"
#include "engine/log/LogFormat.h"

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
    // Kept for the process, outside the resource store; only the report is per world.
    static const GlobalGameSettings* const defaults = new GlobalGameSettings();
    static bool reported = false;
    // The static makes the hook go in once per process; after a reset the next miss is logged
    // again.
    static const int resetHook = engine::Engine::AddResetHook([] { reported = false; });
    (void)resetHook;
    if (!reported)
    {
        reported = true;
        engine::LogErrorFormat("{0}: no settings asset in the resource store; using the defaults",
                               FullName());
    }
    return *defaults;
}

// With the default settings 0.5 gives 0.75 and -0.5 gives -1.25: both speeds are positive, so the
// sign of the input survives.
float GlobalGameSettings::GetInputSpeedForDirection(float speed) const
{
    return speed >= 0.0f ? speed * forwardInputSpeed() : speed * backInputSpeed();
}

}  // namespace holms
