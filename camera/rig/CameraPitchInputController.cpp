/*
 * Reads the player's two camera axes each frame and eases them into static values, which the
 * getters map to 0..1. While input is blocked or an input singleton is missing, the raw axes count
 * as 0, so the view eases back to rest instead of freezing.
 */
#include "camera/rig/CameraPitchInputController.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "input/InputManager.h"
#include "input/MappedInput.h"

namespace holms
{
namespace
{
constexpr float kDeadZone = 0.01f;
}  // namespace

float CameraPitchInputController::SmoothInput(float current, float rawInput, float& velocity, float onTime,
                                              float offTime, float deltaTime)
{
    // A raw 0.6 aims at 0.6 over `onTime`; a raw 0.005 lies within the dead zone and counts as
    // released, so the aim is 0 over `offTime`.
    float target = 0.0f;
    float time = offTime;
    if (rawInput > kDeadZone)
    {
        target = engine::Mathf::Min(1.0f, rawInput);
        time = onTime;
    }
    else if (rawInput < -kDeadZone)
    {
        target = engine::Mathf::Max(-1.0f, rawInput);
        time = onTime;
    }
    if (!(time > 0.0f))
    {
        // Taken at once: the raw value, as the player gives it.
        velocity = 0.0f;
        return rawInput;
    }
    return engine::Mathf::SmoothDamp(current, target, velocity, time, engine::Mathf::Infinity, deltaTime);
}

void CameraPitchInputController::Update()
{
    float pitch = 0.0f;
    float pan = 0.0f;
    const InputManager* manager = InputManager::instance();
    if (MappedInput::instance() && manager && !manager->IsBlocked())
    {
        // The sign is turned, so a positive raw pitch brings `GetPitch` below 0.5.
        pitch = -MappedInput::GetCameraPitchInput();
        pan = MappedInput::GetCameraPanInput();
    }
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    const float dt = engine::Time::GetDeltaTime();
    _currentPitch = SmoothInput(_currentPitch, pitch, pitchVel, settings.inputPitchSmoothOnTime,
                                settings.inputPitchSmoothOffTime, dt);
    _currentPan = SmoothInput(_currentPan, pan, panVel, settings.inputPanSmoothOnTime,
                              settings.inputPanSmoothOffTime, dt);
}

void CameraPitchInputController::OnDestroy()
{
    // The values are static and outlive the component; without this the last tilt would stay in
    // force.
    ResetInput();
}

void CameraPitchInputController::ResetInput()
{
    _currentPitch = 0.0f;
    _currentPan = 0.0f;
    pitchVel = 0.0f;
    panVel = 0.0f;
}

}  // namespace holms
