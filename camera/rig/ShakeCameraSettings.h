#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Camera;
}

namespace holms
{
class GameCamera;

/// One camera shake: how long, how hard per axis, how fast and how erratic. The rumble manager hears
/// each shake start and shakes the pad with it unless the shake says not to.
struct ShakeCameraSettings
{
    static ShakeCameraSettings Default() { return ShakeCameraSettings(); }

    /// Shakes the rig's shake offset; false (and nothing happens) without a rig.
    bool Shake(GameCamera* rig) const;
    /// Shakes a plain camera's position; false (and nothing happens) without a camera.
    bool Shake(engine::Camera* camera) const;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration);
        v("shakeAmount", shakeAmount);
        v("vibrato", vibrato);
        v("randomness", randomness);
        v("fadeOut", fadeOut);
        v("supressRumble", supressRumble);
    }

    /// Raised with a copy of the settings when a shake starts and when it ends.
    static inline engine::Event<ShakeCameraSettings> OnShakeStarted;
    static inline engine::Event<ShakeCameraSettings> OnShakeEnded;

    /// Seconds.
    float duration = 0.5f;
    engine::Vector3 shakeAmount{3.0f, 1.0f, 1.0f};
    int32_t vibrato = 20;
    /// Degrees.
    float randomness = 90.0f;
    bool fadeOut = true;
    bool supressRumble = false;
};

}  // namespace holms
