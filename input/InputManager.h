#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/event/Event.h"
#include "foundation/IPlayModeBehaviour.h"
#include "foundation/SingletonBehaviour.h"
#include "stagetime/TimeType.h"

namespace holms
{
/// The input hub of a play scene: the reasons input is blocked, whether play input drives this manager
/// (its focus as a stage-time controller) and the smoothed time-scrub speed that the scene's stage-time
/// controller reads. Scene kinds derive their own manager from it (the level's is `HolmInputManager`).
class InputManager : public SingletonBehaviour<InputManager>, public IPlayModeBehaviour
{
public:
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
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override {}
    void PlayMode_Update() override {}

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

    /// The debug fast-scrub factor: 1 unless speed hacks are allowed and the fast-scrub input is held.
    /// No fast-scrub input can be held without the mapped-input layer, so it reads 1.
    static float EditorHackTimeSpeed() { return 1.0f; }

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

    /// Seconds without input so far; outlives scenes.
    static inline float inactionTimer = 0.0f;

protected:
    /// The raw scrub speed was non-zero in the last processed frame.
    bool wasInputting = false;
    /// Velocity state of the damped smoothing.
    float inputSmoothingVelocity = 0.0f;

private:
    float _currentInputSpeed = 0.0f;
    bool _isFocused = false;
    BlockReason blocked = BlockReason::NONE;
};
ENUM_NAMES(InputManager::BlockReason, NONE, KEYPAD, CINEMATIC, INTERACTION, FOCUS, ALT_TIME, FSM, MENU)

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
