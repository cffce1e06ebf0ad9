#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Player.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "input/VibrationSample.h"

namespace holms
{
/// The game's only door to the input-mapping package: the actions of its primary player. Every query
/// reads 0 or false when there is no `MappedInput` or it has no primary player.
class MappedInput : public SingletonBehaviour<MappedInput>
{
public:
    /// The singleton set-up, then player 0 becomes the primary player.
    void Awake() override;
    /// Keeps the primary player's pad ownership in step with the package (`RebindJoysticksToPlayer`).
    void Update() override;

    /// Takes the package's player of that id as the primary player and marks it as playing; an id the
    /// package does not have leaves no primary player.
    void SetPrimaryPlayer(int playerId);
    /// Takes every controller from the primary player, marks it not playing and forgets it.
    void ClearPrimaryPlayer();
    engine::Player* GetPrimaryPlayer() const { return primaryPlayer.Get(); }
    bool primaryPlayerHasJoystick() const { return _primaryPlayerHasJoystick; }

    static float GetCameraPitchInput();
    static float GetCameraPanInput();
    /// The scrub axis plus what the scroll area adds (`magicInput`).
    static float GetMoveTimeInput();
    /// Seconds the scrub axis has been non-zero.
    static float GetMoveTimeInputTimeActive();
    static bool HasUISelectionInput(float sensitivity);
    static float GetUIHorizontalInput();
    static float GetUIVerticalInput();
    static float GetUISubmitTimePressed();
    static bool GetUISubmitDown();
    static bool GetUICancelDown();
    static bool GetUIOptionsDown();
    static bool GetHolmShareButtonDown();
    static bool GetHolmInteractDown();
    static bool GetHolmInteractUp();
    static bool GetHolmShiftSpeed();
    /// |value| is at least 0.01 and there is a primary player.
    static bool AxisIsGivingInput(float value);
    /// Some button held, the camera or scrub axes giving input, or the mouse's primary button held.
    static bool HasAnyInput();
    static bool AnyJoystickSupportsRumble();
    /// Every pad of the primary player that can vibrate gets the left `amp` on its left motor and the
    /// right `amp` on its right motor; the band channels are not sent. Nothing without a primary player.
    void UpdateRumble(const VibrationSample& sample);

    /// Added to the scrub axis; written by the scroll-area time input.
    static inline float magicInput = 0.0f;

private:
    /// The primary player, when there is a `MappedInput` with one.
    static engine::Player* Primary();
    void RebindJoysticksToPlayer();

    engine::Ref<engine::Player> primaryPlayer;
    std::vector<int> joysticksToAdd;
    std::vector<int> joysticksToRemove;
    bool _primaryPlayerHasJoystick = false;
};

}  // namespace holms
