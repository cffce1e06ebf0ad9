#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Smooths the player's camera pitch and pan axes. The smoothed values are shared by the whole game
/// (the rig reads them through the static getters), so one controller in the level is enough.
class CameraPitchInputController : public engine::Behaviour
{
public:
    void Update() override;
    void OnDestroy() override;

    /// The smoothed pitch in 0..1 (0.5 at rest).
    static float GetPitch() { return _currentPitch * 0.5f + 0.5f; }
    /// The smoothed pan in 0..1 (0.5 at rest).
    static float GetPan() { return _currentPan * 0.5f + 0.5f; }

    /// One smoothing step of `current` toward the raw input: toward the input (limited to -1..1) over
    /// `onTime` while it is beyond the dead zone, else toward 0 over `offTime`. A time of 0 or less
    /// takes the target at once.
    static float SmoothInput(float current, float rawInput, float& velocity, float onTime, float offTime,
                             float deltaTime);

    /// Back to rest, velocities included.
    static void ResetInput();

    static inline float _currentPitch = 0.0f;
    static inline float _currentPan = 0.0f;
    static inline float pitchVel = 0.0f;
    static inline float panVel = 0.0f;
};

}  // namespace holms
