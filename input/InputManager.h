#pragma once

#include <cstdint>
#include <functional>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// The input hub of a play scene: each frame it offers the global actions (submit, cancel, menu, interact,
/// share) to a chain of handlers, turns the scrub axis into a smoothed time-scrub speed that the scene's
/// stage-time controller reads, keeps the reasons input is blocked and runs an inaction timer. Whether
/// play input drives it is its focus as a stage-time controller. Scene kinds derive their own manager
/// from it (the level's is `HolmInputManager`); it has no engine frame call of its own, the scene's
/// play-mode driver calls `PlayMode_Update`.
class InputManager : public SingletonBehaviour<InputManager>, public IPlayModeBehaviour
{
public:
    /// The global actions.
    enum class Interaction : int32_t
    {
        SUBMIT = 0,
        CANCEL = 1,
        MENU = 2,
        INTERACT = 3,
        SHARE = 4,
    };

    /// A handler of the global actions: true when it consumed the action.
    using OnPressedInteractionButton = bool(Interaction);

    /// Why input is blocked; bits, so two users of one reason share it (the first unblock frees it).
    enum class BlockReason : int32_t
    {
        NONE = 0,
        KEYPAD = 1,
        CINEMATIC = 2,
        INTERACTION = 4,
        FOCUS = 8,
        ALT_TIME = 16,
        FSM = 32,
        MENU = 0x10000,
    };

    void OnDestroy() override;
    /// Pausing or resuming the application drops the next presses of the standard actions.
    void OnApplicationPause(bool paused) override;
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override {}
    /// Global actions, then (unblocked and focused) interact, the scrub speed and the inaction timer.
    void PlayMode_Update() override;

    /// Whether play input drives this manager. Gaining focus forgets whether the player was scrubbing;
    /// losing it drops the scrub speed to 0 (without an input-finish event).
    virtual bool isFocused() const { return _isFocused; }
    virtual void isFocused(bool value);

    /// The smoothed scrub speed in stage seconds per second; negative scrubs backwards.
    float currentInputSpeed() const { return _currentInputSpeed; }
    void currentInputSpeed(float value) { _currentInputSpeed = value; }

    /// Adds the reason; the first block of all also stops the scrub and the inaction timer. Raises
    /// `OnBlockingChanged` with the new set every time.
    void BlockInput(BlockReason reason);
    /// Clears the reason's bits; other reasons stay. Raises `OnBlockingChanged` every time.
    void UnblockInput(BlockReason reason);
    /// Clears every reason and raises `OnBlockingChanged(NONE)`.
    void ResetInputBlock();
    bool IsBlocked() const { return blocked != BlockReason::NONE; }
    BlockReason GetBlocked() const { return blocked; }
    /// An input manager exists and is blocked.
    static bool IsInputBlocked();

    /// For a negative speed the larger of -1 and speed over the backward speed, otherwise the smaller
    /// of 1 and speed over the forward speed.
    float GetNormalisedInput(float speed) const;
    float GetCurrentInputStrength() const { return GetNormalisedInput(_currentInputSpeed); }

    /// The debug fast-scrub factor: `HACK_TIME_SPEED` while the fast-scrub action is held in the editor,
    /// a development build or with speed hacks enabled; otherwise 1.
    static float EditorHackTimeSpeed();
    static bool EnableSpeedHacks() { return _enableSpeedHacks; }
    static void EnableSpeedHacks(bool value) { _enableSpeedHacks = value; }

    /// Offers the action to the handlers of `OnGlobalActionButton` in subscription order; the first that
    /// consumes it ends the walk (`OnGlobalActionButtonHandled`), else `OnGlobalActionButtonNotHandled`.
    static void SendGlobalActionEvent(Interaction action);
    /// The once-per-frame check of submit, cancel, menu and share presses.
    void HandleStandardSubmitCancelMenuInput();

    /// The raw scrub speed of this frame, before smoothing: the scrub axis through the sensitivity curve,
    /// times the fast-scrub factor, in stage seconds per second of its direction.
    float GetMultipliedHorizontalInput() const;
    /// One smoothing step from `current` towards `raw` by the settings' smoothing.
    float GetSmoothedInput(float current, float raw);

    /// Arms `callback` for each `seconds` without input and restarts the timer. With an `owner`, the
    /// callback is dropped once that object is destroyed, so a scene that has gone is never called.
    static void CallFunctionAfterTimeWithNoInput(std::function<void()> callback, float seconds,
                                                 const engine::Object* owner = nullptr);
    /// Disarms the callback; the timer and the duration stay.
    static void ClearInactionTimer();
    static bool HadAnyInputThisFrame();

    /// Forward block ratio of the clock at `time`, or minus the backward one when that is 0; 0 without a
    /// focused input manager or a time-block registry.
    static float GetOverBlockRatio(TimeType timeType, float time);
    /// −timeFadeout(|ratio|) × sign(ratio): the resistance of a block's zone, against the block.
    static float GetElasticForce(TimeType timeType, float time);
    /// The same with the push-back curve.
    static float GetElasticPushBackForce(TimeType timeType, float time);

    /// Time-scrub input started (the raw axis left zero), and returned to zero; raised in the manager's
    /// frame before the scrub speed is updated.
    static inline engine::Event<> OnInputBegin;
    static inline engine::Event<> OnInputFinish;
    /// The whole new set of reasons, after every block, unblock or reset.
    static inline engine::Event<BlockReason> OnBlockingChanged;

    /// The handler chain of the global actions.
    static inline engine::Event<OnPressedInteractionButton> OnGlobalActionButton;
    static inline engine::Event<Interaction> OnGlobalActionButtonHandled;
    /// The interact button was released (no handler chain).
    static inline engine::Event<Interaction> OnGlobalActionButtonReleased;
    static inline engine::Event<Interaction> OnGlobalActionButtonNotHandled;

    /// Called after `inactionDuration` seconds without input; empty when disarmed. Outlives scenes.
    static inline std::function<void()> inactionCallback;
    static inline float inactionDuration = 0.0f;
    /// Seconds without input so far; outlives scenes.
    static inline float inactionTimer = 0.0f;
    /// Shapes the scrub axis; the active controller style replaces it.
    static inline engine::AnimationCurve axisSentivityCurve =
        engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);

    static constexpr int32_t BLOCK_INPUT_FRAMES_AFTER_PAUSE = 2;

protected:
    /// Sends interact on its press and raises the release event on its release.
    void ProcessInteract();
    void ProcessMovementInput();

    /// Frames of standard presses still to drop.
    int32_t frameInputBlocking = 0;
    /// Engine frame of the last standard action check.
    int32_t lastFrame = -1;

    /// The raw scrub speed was non-zero in the last processed frame.
    bool wasInputting = false;
    /// Velocity state of the damped smoothing.
    float inputSmoothingVelocity = 0.0f;

private:
    static inline bool _enableSpeedHacks = false;
    static inline engine::Ref<engine::Object> inactionCallbackOwner;
    static inline bool inactionCallbackHasOwner = false;

    float _currentInputSpeed = 0.0f;
    bool _isFocused = false;
    BlockReason blocked = BlockReason::NONE;
};
ENUM_NAMES(InputManager::BlockReason, NONE, KEYPAD, CINEMATIC, INTERACTION, FOCUS, ALT_TIME, FSM, MENU)
ENUM_NAMES(InputManager::Interaction, SUBMIT, CANCEL, MENU, INTERACT, SHARE)

constexpr InputManager::BlockReason operator|(InputManager::BlockReason a, InputManager::BlockReason b)
{
    return static_cast<InputManager::BlockReason>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr InputManager::BlockReason operator&(InputManager::BlockReason a, InputManager::BlockReason b)
{
    return static_cast<InputManager::BlockReason>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

constexpr InputManager::BlockReason operator~(InputManager::BlockReason a)
{
    return static_cast<InputManager::BlockReason>(~static_cast<int32_t>(a));
}

}  // namespace holms
