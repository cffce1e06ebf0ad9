/*
 * Runs the player's input once per update: menu actions, then interact, then movement, then the
 * inaction timer. Block and focus state are tested again between stages. Actions are offered to
 * listeners and then reported as handled or not, while the movement axis becomes a smoothed scrub
 * speed. Blocks are a set of reason flags that callers add and remove, announced through
 * OnBlockingChanged. The static functions at the end turn the stage's time limits into signed
 * ratios and opposing forces.
 */
#include "input/InputManager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/game/GlobalGameSettings.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/MappedInput.h"

namespace holms
{
namespace
{
// Below this the smoothed scrub speed is taken as standing still.
constexpr float kStillSpeed = 0.001f;

// The inaction timer, the sensitivity curve and the speed-hack switch are the process's; a fresh engine
// world starts them over.
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        InputManager::ClearInactionTimer();
        InputManager::inactionDuration = 0.0f;
        InputManager::inactionTimer = 0.0f;
        InputManager::axisSentivityCurve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
        InputManager::EnableSpeedHacks(false);
    });

// The engine's approximate comparison with zero: only magnitudes below 8 x the smallest positive float.
bool IsZero(float value)
{
    return std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
}
}  // namespace

void InputManager::OnDestroy()
{
    // Listeners never keep a block from a scene that has gone. A refused duplicate blocked nothing, and
    // its reset would tell listeners that the live manager's blocks were gone.
    if (instance() == this)
        ResetInputBlock();
    SingletonBehaviour<InputManager>::OnDestroy();
}

void InputManager::OnApplicationPause(bool /*paused*/)
{
    (void)kResetHook;
    frameInputBlocking = BLOCK_INPUT_FRAMES_AFTER_PAUSE;
}

void InputManager::PlayMode_Update()
{
    if (!IsBlocked() && isFocused())
        HandleStandardSubmitCancelMenuInput();
    else if (MappedInput::GetUICancelDown())
        SendGlobalActionEvent(Interaction::CANCEL);

    // Tested afresh, because a listener to the menu actions above may have blocked input.
    if (IsBlocked())
        return;
    if (isFocused())
    {
        ProcessInteract();
        // A handler may have blocked input.
        if (IsBlocked())
            return;
    }
    // The focus is read again because an interact handler may have changed it.
    if (!isFocused())
        return;
    ProcessMovementInput();

    if (HadAnyInputThisFrame())
    {
        inactionTimer = 0.0f;
        return;
    }
    // The named owner is gone, so its callback is dropped uncalled.
    if (inactionCallbackHasOwner && !inactionCallbackOwner)
        ClearInactionTimer();
    if (!inactionCallback)
        return;
    inactionTimer += engine::Time::GetDeltaTime();
    if (inactionTimer > inactionDuration)
    {
        // Copied: the callback may re-arm or clear the timer.
        const std::function<void()> callback = inactionCallback;
        // Restarted before the call, so a timer armed inside the callback is not disturbed
        // afterwards. The callback stays armed and fires again after another such stretch unless
        // cleared or replaced.
        inactionTimer = 0.0f;
        callback();
    }
}

void InputManager::HandleStandardSubmitCancelMenuInput()
{
    // The count goes down only in frames that get here, that is while input is unblocked and
    // focused, so a block after a pause does not use it up.
    if (frameInputBlocking > 0)
    {
        // Presses that belong to the pause or resume are read and dropped.
        (void)MappedInput::GetUISubmitDown();
        (void)MappedInput::GetUICancelDown();
        (void)MappedInput::GetUIOptionsDown();
        (void)MappedInput::GetHolmShareButtonDown();
        --frameInputBlocking;
        return;
    }
    const int32_t frame = engine::Time::GetFrameCount();
    // A second call in the same frame sends nothing, so one press does not raise its action twice.
    if (lastFrame == frame)
        return;
    if (MappedInput::GetUISubmitDown())
        SendGlobalActionEvent(Interaction::SUBMIT);
    if (MappedInput::GetUICancelDown())
        SendGlobalActionEvent(Interaction::CANCEL);
    if (MappedInput::GetUIOptionsDown())
        SendGlobalActionEvent(Interaction::MENU);
    if (MappedInput::GetHolmShareButtonDown())
        SendGlobalActionEvent(Interaction::SHARE);
    lastFrame = frame;
}

void InputManager::SendGlobalActionEvent(Interaction action)
{
    if (EventExtensions::SafeCallAllUntilHandled(OnGlobalActionButton, action))
        EventExtensions::CallSafe(OnGlobalActionButtonHandled, action);
    else
        EventExtensions::CallSafe(OnGlobalActionButtonNotHandled, action);
}

void InputManager::ProcessInteract()
{
    if (MappedInput::GetHolmInteractDown())
        SendGlobalActionEvent(Interaction::INTERACT);
    // Tested separately from the press, so a tap that begins and ends within one frame still gives
    // both events, press first.
    if (MappedInput::GetHolmInteractUp())
        EventExtensions::CallSafe(OnGlobalActionButtonReleased, Interaction::INTERACT);
}

void InputManager::ProcessMovementInput()
{
    const float raw = GetMultipliedHorizontalInput();
    // Begin and finish follow the raw input, so finish is raised on release even while the
    // smoothed speed is still running out.
    const bool zero = IsZero(raw);
    if (zero && wasInputting)
        EventExtensions::CallSafe(OnInputFinish);
    else if (!zero && !wasInputting)
        EventExtensions::CallSafe(OnInputBegin);
    wasInputting = !zero;
    _currentInputSpeed = GetSmoothedInput(_currentInputSpeed, raw);
    // Ends the long tail of the smoothing, which nears zero without quite reaching it; clearing
    // the damping velocity too lets the next movement start from rest.
    if (std::fabs(_currentInputSpeed) < kStillSpeed)
    {
        _currentInputSpeed = 0.0f;
        inputSmoothingVelocity = 0.0f;
    }
}

float InputManager::GetMultipliedHorizontalInput() const
{
    const float axis = MappedInput::GetMoveTimeInput();
    // The curve sees the plain axis value; the speed multiplier scales the shaped result instead
    // of moving along the curve.
    const float shaped = axisSentivityCurve.Evaluate(axis) * EditorHackTimeSpeed();
    return GlobalGameSettings::Get().GetInputSpeedForDirection(shaped);
}

float InputManager::GetSmoothedInput(float current, float raw)
{
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    GlobalGameSettings::SmoothingType mode = settings.smoothingType;
    // Takes the raw value for a tiny or zero smoothing time, which the Lerp case would otherwise
    // divide by.
    if (settings.timeSmoothing < 1e-4f)
        mode = GlobalGameSettings::SmoothingType::NONE;
    const float deltaTime = engine::Time::GetDeltaTime();
    switch (mode)
    {
        case GlobalGameSettings::SmoothingType::Lerp:
            // With a smoothing time of 0.1 and frames of 0.02 seconds the factor is 0.2, so a
            // speed of 0 heading for 1 becomes 0.2 and then 0.36.
            return engine::Mathf::Lerp(current, raw, deltaTime * (1.0f / settings.timeSmoothing));
        case GlobalGameSettings::SmoothingType::DampenedLerp:
            return engine::Mathf::SmoothDamp(current, raw, inputSmoothingVelocity, settings.timeSmoothing,
                                             std::numeric_limits<float>::infinity(), deltaTime);
        default:
            return raw;
    }
}

float InputManager::EditorHackTimeSpeed()
{
    const bool allowed =
        engine::Application::IsEditor() || engine::Application::IsDebugBuild() || _enableSpeedHacks;
    if (allowed && MappedInput::GetHolmShiftSpeed())
        return GlobalGameSettings::Get().HACK_TIME_SPEED;
    return 1.0f;
}

// There is a single slot: a new call replaces the earlier callback, its owner and the time already
// counted.
void InputManager::CallFunctionAfterTimeWithNoInput(std::function<void()> callback, float seconds,
                                                    const engine::Object* owner)
{
    inactionCallback = std::move(callback);
    inactionDuration = seconds;
    inactionTimer = 0.0f;
    inactionCallbackOwner.Reset(const_cast<engine::Object*>(owner));
    // Kept beside the reference because no owner and a vanished owner both read as null, and only
    // the second may cancel the callback.
    inactionCallbackHasOwner = owner != nullptr;
}

void InputManager::ClearInactionTimer()
{
    inactionCallback = nullptr;
    inactionCallbackOwner.Reset();
    inactionCallbackHasOwner = false;
}

bool InputManager::HadAnyInputThisFrame()
{
    return MappedInput::HasAnyInput();
}

void InputManager::isFocused(bool value)
{
    // A stick already held when focus returns then counts as a new start and raises OnInputBegin.
    if (value && !_isFocused)
        wasInputting = false;
    // Movement is not processed without focus, so the speed would otherwise stay at its last
    // value.
    if (!value)
        _currentInputSpeed = 0.0f;
    _isFocused = value;
}

void InputManager::BlockInput(BlockReason reason)
{
    // Movement and the inaction count stand still during a block, so both are zeroed on entering
    // it; adding a further reason leaves them alone.
    if (blocked == BlockReason::NONE)
    {
        _currentInputSpeed = 0.0f;
        inactionTimer = 0.0f;
    }
    blocked = blocked | reason;
    EventExtensions::CallSafe(OnBlockingChanged, blocked);
}

void InputManager::UnblockInput(BlockReason reason)
{
    // Reasons are flags, not counts: one unblock undoes repeated blocks with the same reason. With
    // flags 1 and 2 set, removing 1 leaves 2.
    blocked = blocked & ~reason;
    EventExtensions::CallSafe(OnBlockingChanged, blocked);
}

void InputManager::ResetInputBlock()
{
    blocked = BlockReason::NONE;
    EventExtensions::CallSafe(OnBlockingChanged, blocked);
}

bool InputManager::IsInputBlocked()
{
    const InputManager* manager = instance();
    return manager && manager->IsBlocked();
}

float InputManager::GetNormalisedInput(float speed) const
{
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    // Each direction is measured against its own full speed. With a back speed of 2, -1 gives
    // -0.5; with a forward speed of 4, 6 gives 1.5, limited to 1.
    if (speed < 0.0f)
        return engine::Mathf::Max(-1.0f, speed / settings.backInputSpeed());
    return engine::Mathf::Min(1.0f, speed / settings.forwardInputSpeed());
}

// The sign tells the side: positive for a forwards block, which wins when both apply, otherwise
// the backwards ratio negated. It is 0 without a focused manager or any blockers object.
float InputManager::GetOverBlockRatio(TimeType timeType, float time)
{
    const InputManager* manager = instance();
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    if (!manager || !manager->isFocused() || !blockers)
        return 0.0f;
    const float forwards = blockers->GetForwardsBlockRatio(timeType, time);
    if (forwards > 0.0f)
        return forwards;
    return -blockers->GetBackwardsBlockRatio(timeType, time);
}

float InputManager::GetElasticForce(TimeType timeType, float time)
{
    const float ratio = GetOverBlockRatio(timeType, time);
    // The curve takes the magnitude and the sign is put back reversed, so a ratio of -0.5 with a
    // curve value of 0.3 gives +0.3, against the overrun.
    return -GlobalGameSettings::Get().timeFadeout.Evaluate(std::fabs(ratio)) * engine::Mathf::Sign(ratio);
}

float InputManager::GetElasticPushBackForce(TimeType timeType, float time)
{
    const float ratio = GetOverBlockRatio(timeType, time);
    // The same reversal with the push-back curve: a ratio of 0.5 and a curve value of 0.2 give
    // -0.2.
    return -GlobalGameSettings::Get().timePushBack.Evaluate(std::fabs(ratio)) * engine::Mathf::Sign(ratio);
}

}  // namespace holms
