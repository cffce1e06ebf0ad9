#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine
{
class Controller;
struct InputMappingData;

/// One player of the input-mapping package: the controllers it owns and the actions they give it this
/// frame. Owned by the package (`InputMapping`); keep a `Ref<Player>` across frames.
///
/// Action values are evaluated once per frame (at the frame's beginning) from the player's controllers
/// through the package's bindings, so every reader in one frame sees the same values and "went down" /
/// "went up" hold for the whole frame. An action that several elements feed goes down when the first
/// of them presses and up when the last lets go; a press and release within one frame read as down and
/// up in that frame. An axis action takes, per controller, the sum of what its elements give (clamped
/// to -1..1), and across controllers the value of largest magnitude. An axis action counts as held
/// while it is not 0. A player that is not playing reads every action as idle.
///
/// Unknown action ids log an error once each and read as idle.
class Player : public Object
{
public:
    Player(int id, std::string name, bool playing = true);

    int GetId() const { return id; }
    bool IsPlaying() const { return playing; }
    /// A player that starts playing is given the pads no player has.
    void SetIsPlaying(bool value);

    // Controllers (handles: a pad that disconnects drops out).

    /// Ignored when null or already owned.
    void AddController(Controller* controller);
    void RemoveController(const Controller* controller);
    void ClearAllControllers();
    void RemoveAllJoysticks();
    bool HasController(const Controller* controller) const;
    std::vector<Controller*> GetControllers() const;
    std::vector<Controller*> GetJoysticks() const;
    int GetJoystickCount() const;

    // Actions, this frame.

    bool GetButton(int actionId) const;
    bool GetButtonDown(int actionId) const;
    bool GetButtonUp(int actionId) const;
    /// Real seconds the action has been held (0 in the frame it went down, and when not held).
    float GetButtonTimePressed(int actionId) const;
    float GetAxis(int actionId) const;
    /// Real seconds the axis has been non-zero (0 in the frame it became so, and while it is 0).
    float GetAxisTimeActive(int actionId) const;
    /// Some action is held.
    bool GetAnyButton() const;

    /// The package's frame step: this frame's action values from the controllers. `realtime` is the
    /// real clock of the frame, in seconds.
    void EvaluateActions(const InputMappingData& data, double realtime);
    /// Every action idle (the package stopped, or its data changed).
    void ClearActions(const InputMappingData& data);

private:
    struct ActionState
    {
        int actionId = 0;
        bool held = false;
        bool down = false;
        bool up = false;
        float value = 0.0f;
        double heldSince = 0.0;
        double activeSince = 0.0;
        float timePressed = 0.0f;
        float timeActive = 0.0f;
    };

    const ActionState* Find(int actionId) const;
    /// Which action each binding feeds, worked out again when the package's data is set.
    void LinkBindings(const InputMappingData& data);

    // One action's reading over the controllers, while the actions are evaluated.
    struct Evaluation
    {
        float sum = 0.0f;
        float value = 0.0f;
        bool held = false;
        bool anyDown = false;
    };

    int id = 0;
    bool playing = true;
    std::vector<Ref<Controller>> controllers;
    std::vector<ActionState> actions;
    mutable std::set<int> unknownActionsLogged;
    // (binding, action) for every binding that feeds an action, in binding order, by the type of
    // controller it reads (only those can feed a controller), linked from this data.
    static constexpr size_t kControllerTypes = 4;
    std::array<std::vector<std::pair<size_t, size_t>>, kControllerTypes> bindingActions;
    const InputMappingData* linkedData = nullptr;
    size_t linkedBindings = 0;
    std::vector<Evaluation> evaluation;
};

}  // namespace engine
