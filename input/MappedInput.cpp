/*
 * Gives the rest of the game its input as plain numbers and flags, read from one primary player of
 * the engine's input mapping. Awake chooses that player, and Update refreshes whether it has a
 * joystick. The static reads reach it through the singleton and fall back to 0 or false when there
 * is no instance or no player, so callers need no check of their own. Rumble travels the other
 * way, from a sample to the player's joysticks.
 */
#include "input/MappedInput.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "input/MappedConsts.h"

namespace holms
{
namespace
{
// The scroll area's extra input is the process's; a fresh engine world starts without it.
const int kResetHook = engine::Engine::AddResetHook([] { MappedInput::magicInput = 0.0f; });

using Action = MappedConsts::Action;

// A pad with one motor takes the left value only.
constexpr int kLeftMotor = 0;
constexpr int kRightMotor = 1;
}  // namespace

void MappedInput::Awake()
{
    (void)kResetHook;
    // The base must run first, because the test below relies on the singleton being settled. A
    // second instance leaves before it touches the player.
    SingletonBehaviour<MappedInput>::Awake();
    if (instance() != this)
        return;
    SetPrimaryPlayer(MappedConsts::Player::Player0);
}

void MappedInput::Update()
{
    RebindJoysticksToPlayer();
}

// An id without a player leaves the primary empty, and the reads then give 0 or false. Taking the
// controllers from an earlier primary is the work of ClearPrimaryPlayer, not of this method.
void MappedInput::SetPrimaryPlayer(int playerId)
{
    engine::Player* player = engine::InputMapping::GetPlayer(playerId);
    primaryPlayer.Reset(player);
    if (player)
        player->SetIsPlaying(true);
}

// The player is released before the reference is dropped, since the reference is the only way to
// it here. The next Update finds no primary and takes the joysticks from all players.
void MappedInput::ClearPrimaryPlayer()
{
    _primaryPlayerHasJoystick = false;
    if (engine::Player* player = primaryPlayer.Get())
    {
        player->ClearAllControllers();
        player->SetIsPlaying(false);
    }
    primaryPlayer.Reset(nullptr);
}

void MappedInput::RebindJoysticksToPlayer()
{
    engine::Player* player = primaryPlayer.Get();
    if (!player)
    {
        _primaryPlayerHasJoystick = false;
        engine::InputMapping::RemoveJoysticksFromAllPlayers();
        return;
    }
    joysticksToAdd.clear();
    joysticksToRemove.clear();
    _primaryPlayerHasJoystick = player->GetJoystickCount() > 0;
}

// Every static read goes through here. Null stands for both a missing instance and a missing
// player, so callers need a single test.
engine::Player* MappedInput::Primary()
{
    const MappedInput* mapped = instance();
    return mapped ? mapped->primaryPlayer.Get() : nullptr;
}

float MappedInput::GetCameraPitchInput()
{
    const engine::Player* player = Primary();
    return player ? player->GetAxis(Action::CameraPitch) : 0.0f;
}

float MappedInput::GetCameraPanInput()
{
    const engine::Player* player = Primary();
    return player ? player->GetAxis(Action::CameraPan) : 0.0f;
}

// Adds magicInput to the axis without clamping: an axis at 1 with magicInput at 0.5 gives 1.5.
// Without a player magicInput is ignored as well.
float MappedInput::GetMoveTimeInput()
{
    const engine::Player* player = Primary();
    return player ? magicInput + player->GetAxis(Action::MoveTime) : 0.0f;
}

// Measures the mapped axis alone; scrubbing through magicInput does not count towards this time.
float MappedInput::GetMoveTimeInputTimeActive()
{
    const engine::Player* player = Primary();
    return player ? player->GetAxisTimeActive(Action::MoveTime) : 0.0f;
}

// Each axis is tested by itself, not the length of the two together: 0.4 on both with a
// sensitivity of 0.5 is false. The comparison is strict, so a resting stick is no input even at
// sensitivity 0.
bool MappedInput::HasUISelectionInput(float sensitivity)
{
    return std::fabs(GetUIHorizontalInput()) > sensitivity || std::fabs(GetUIVerticalInput()) > sensitivity;
}

float MappedInput::GetUIHorizontalInput()
{
    const engine::Player* player = Primary();
    return player ? player->GetAxis(Action::UIHorizontal) : 0.0f;
}

float MappedInput::GetUIVerticalInput()
{
    const engine::Player* player = Primary();
    return player ? player->GetAxis(Action::UIVertical) : 0.0f;
}

float MappedInput::GetUISubmitTimePressed()
{
    const engine::Player* player = Primary();
    return player ? player->GetButtonTimePressed(Action::UISubmit) : 0.0f;
}

bool MappedInput::GetUISubmitDown()
{
    const engine::Player* player = Primary();
    return player && player->GetButtonDown(Action::UISubmit);
}

bool MappedInput::GetUICancelDown()
{
    const engine::Player* player = Primary();
    return player && player->GetButtonDown(Action::UICancel);
}

bool MappedInput::GetUIOptionsDown()
{
    const engine::Player* player = Primary();
    return player && player->GetButtonDown(Action::UIOptions);
}

bool MappedInput::GetHolmShareButtonDown()
{
    const engine::Player* player = Primary();
    return player && player->GetButtonDown(Action::ShareButton);
}

bool MappedInput::GetHolmInteractDown()
{
    const engine::Player* player = Primary();
    return player && player->GetButtonDown(Action::Interact);
}

// If the primary player is dropped while the button is held, no release is reported, as a missing
// player reads as false.
bool MappedInput::GetHolmInteractUp()
{
    const engine::Player* player = Primary();
    return player && player->GetButtonUp(Action::Interact);
}

bool MappedInput::GetHolmShiftSpeed()
{
    const engine::Player* player = Primary();
    return player && player->GetButton(Action::Shift);
}

// The sign is ignored and the limit is meant as inclusive: -0.02 counts, 0.009 does not. The
// player test matters for values that did not come from a read here.
bool MappedInput::AxisIsGivingInput(float value)
{
    return std::fabs(value) >= 0.01f && Primary() != nullptr;
}

bool MappedInput::HasAnyInput()
{
    const engine::Player* player = Primary();
    if (!player)
        return false;
    // Axis actions count as held while they are off zero at all; only button actions count here, so
    // that the axes are judged by the threshold below.
    bool buttonHeld = false;
    // Walks the mapping's own action list, so a button action added to the data counts without a
    // change here.
    for (const engine::InputActionDef& action : engine::InputMapping::GetMappingData().actions)
    {
        if (action.type == engine::InputActionType::Button && player->GetButton(action.id))
        {
            buttonHeld = true;
            break;
        }
    }
    // The scrub test includes magicInput, so scroll-area scrubbing is input too. The UI axes are
    // not tested, and a held left mouse button counts only while there is a primary player.
    return buttonHeld || AxisIsGivingInput(GetCameraPitchInput()) || AxisIsGivingInput(GetCameraPanInput()) ||
           AxisIsGivingInput(GetMoveTimeInput()) || engine::Input::GetMouseButton(0);
}

bool MappedInput::AnyJoystickSupportsRumble()
{
    const engine::Player* player = Primary();
    if (!player)
        return false;
    for (const engine::Controller* joystick : player->GetJoysticks())
    {
        if (joystick->SupportsVibration())
            return true;
    }
    return false;
}

// Only the overall amplitude of each side is sent; the sample's separate low and high channels are
// not used here. Each joystick that can vibrate gets the same levels.
void MappedInput::UpdateRumble(const VibrationSample& sample)
{
    engine::Player* player = primaryPlayer.Get();
    if (!player)
        return;
    for (engine::Controller* joystick : player->GetJoysticks())
    {
        if (!joystick->SupportsVibration())
            continue;
        joystick->SetVibration(kLeftMotor, sample.left.amp());
        joystick->SetVibration(kRightMotor, sample.right.amp());
    }
}

}  // namespace holms
