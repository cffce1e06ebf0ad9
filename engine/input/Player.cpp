/*
 * Holds one player's controllers and turns their buttons and axes into the state of the game's
 * actions. `EvaluateActions` gathers what each live controller contributes through the bindings
 * that `LinkBindings` has grouped by controller type, then compares the result with the previous
 * state to get presses, releases and durations. The button and axis getters only read what the
 * last evaluation stored. Controllers are kept as `Ref` handles that can become null, so code that
 * uses them has to check first.
 */
#include "engine/input/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputMappingData.h"
#include "engine/log/LogFormat.h"

namespace engine
{
namespace
{
// The comparison is strict and made after scaling: 0.6 at scale 1 counts as pressed, while exactly
// 0.5 or any negative result does not.
constexpr float kAxisAsButtonThreshold = 0.5f;

// The type alone decides, except for custom controllers, which must also have the binding's source
// id.
bool Feeds(const InputBinding& binding, const Controller& controller)
{
    return binding.controllerType == controller.GetType() &&
           (binding.controllerType != ControllerType::Custom || binding.sourceId == controller.GetSourceId());
}

// An element the controller does not have counts as a button.
bool IsAxisElement(const Controller& controller, int elementId)
{
    const ControllerElementDef* element = controller.FindElement(elementId);
    return element && element->type == ControllerElementType::Axis;
}
}  // namespace

Player::Player(int playerId, std::string playerName, bool startPlaying)
    : Object(std::move(playerName)), id(playerId), playing(startPlaying)
{
}

void Player::SetIsPlaying(bool value)
{
    // Only the change from not playing to playing hands out joysticks, and `playing` is already
    // set by then, so the assignment sees this player as playing.
    const bool started = value && !playing;
    playing = value;
    if (started)
        InputMapping::AssignFreeJoysticks();
}

void Player::AddController(Controller* controller)
{
    if (!controller || HasController(controller))
        return;
    controllers.emplace_back(controller);
}

// Also sweeps out handles whose controller is gone.
void Player::RemoveController(const Controller* controller)
{
    std::erase_if(controllers,
                  [controller](const Ref<Controller>& c) { return !c || c.Get() == controller; });
}

void Player::ClearAllControllers()
{
    controllers.clear();
}

void Player::RemoveAllJoysticks()
{
    // The null test must come first, since a dead handle has no type to ask for.
    std::erase_if(controllers,
                  [](const Ref<Controller>& c) { return !c || c->GetType() == ControllerType::Joystick; });
}

bool Player::HasController(const Controller* controller) const
{
    // Without the null check, a null argument would match a dead handle.
    return controller &&
           std::any_of(controllers.begin(), controllers.end(),
                       [controller](const Ref<Controller>& c) { return c.Get() == controller; });
}

std::vector<Controller*> Player::GetControllers() const
{
    std::vector<Controller*> live;
    for (const Ref<Controller>& controller : controllers)
    {
        if (Controller* c = controller.Get())
            live.push_back(c);
    }
    return live;
}

std::vector<Controller*> Player::GetJoysticks() const
{
    std::vector<Controller*> joysticks = GetControllers();
    std::erase_if(joysticks, [](const Controller* c) { return c->GetType() != ControllerType::Joystick; });
    return joysticks;
}

int Player::GetJoystickCount() const
{
    return static_cast<int>(GetJoysticks().size());
}

bool Player::GetButton(int actionId) const
{
    const ActionState* state = Find(actionId);
    return state && state->held;
}

bool Player::GetButtonDown(int actionId) const
{
    const ActionState* state = Find(actionId);
    return state && state->down;
}

bool Player::GetButtonUp(int actionId) const
{
    const ActionState* state = Find(actionId);
    return state && state->up;
}

float Player::GetButtonTimePressed(int actionId) const
{
    const ActionState* state = Find(actionId);
    return state ? state->timePressed : 0.0f;
}

float Player::GetAxis(int actionId) const
{
    const ActionState* state = Find(actionId);
    return state ? state->value : 0.0f;
}

float Player::GetAxisTimeActive(int actionId) const
{
    const ActionState* state = Find(actionId);
    return state ? state->timeActive : 0.0f;
}

// Includes axis actions, which count as held while their value is not 0.
bool Player::GetAnyButton() const
{
    return std::any_of(actions.begin(), actions.end(), [](const ActionState& a) { return a.held; });
}

void Player::EvaluateActions(const InputMappingData& data, double realtime)
{
    // `actions` is indexed in step with `data.actions` below, so a different count starts all
    // states afresh. That also relinks the bindings.
    if (actions.size() != data.actions.size())
        ClearActions(data);
    if (linkedData != &data || linkedBindings != data.bindings.size())
        LinkBindings(data);
    const size_t count = data.actions.size();
    // Per action: held, went down, and the value of largest magnitude over the controllers.
    evaluation.assign(count, Evaluation{});
    // While not playing the evaluation stays at zero, so an action that was held gets its release
    // on the next call.
    if (playing)
    {
        for (const Ref<Controller>& handle : controllers)
        {
            const Controller* controller = handle.Get();
            if (!controller)
                continue;
            // Each action's sum over this controller's elements, in binding order.
            for (Evaluation& each : evaluation)
                each.sum = 0.0f;
            for (const auto& [b, a] : bindingActions[static_cast<size_t>(controller->GetType())])
            {
                const InputBinding& binding = data.bindings[b];
                if (!Feeds(binding, *controller))
                    continue;
                Evaluation& each = evaluation[a];
                if (IsAxisElement(*controller, binding.elementId))
                {
                    const float given = controller->GetAxis(binding.elementId) * binding.scale;
                    each.sum += given;
                    each.held = each.held || given > kAxisAsButtonThreshold;
                }
                else
                {
                    // Catches a press that is already over when sampled, when `GetButton` no
                    // longer reports it.
                    each.anyDown = each.anyDown || controller->GetButtonDown(binding.elementId);
                    if (controller->GetButton(binding.elementId))
                    {
                        each.sum += binding.scale;
                        each.held = true;
                    }
                }
            }
            for (Evaluation& each : evaluation)
            {
                // Elements of one controller add up, so opposite directions cancel, and the sum is
                // limited to -1..1. Between controllers the stronger one wins: 0.3 and -0.7 give
                // -0.7, and a tie keeps the earlier controller's value.
                const float sum = std::clamp(each.sum, -1.0f, 1.0f);
                if (std::fabs(sum) > std::fabs(each.value))
                    each.value = sum;
            }
        }
    }
    for (size_t a = 0; a < count; ++a)
    {
        const InputActionDef& def = data.actions[a];
        bool held = evaluation[a].held;
        const bool anyDown = evaluation[a].anyDown;
        float value = evaluation[a].value;
        // An axis action is held whenever its value is not 0; any other action reads exactly 1 or
        // 0, whatever the binding's scale.
        if (def.type == InputActionType::Axis)
            held = value != 0.0f;
        else
            value = held ? 1.0f : 0.0f;

        ActionState& state = actions[a];
        // Both edges need the previous `state.held`, so it is overwritten only afterwards. A tap
        // that began and ended between two samples (`anyDown` without `held`) sets down and up in
        // the same evaluation.
        state.down = !state.held && (held || anyDown);
        state.up = !held && (state.held || anyDown);
        if (held && !state.held)
            state.heldSince = realtime;
        state.held = held;
        state.timePressed = held ? static_cast<float>(realtime - state.heldSince) : 0.0f;
        // The clock starts when the value leaves 0. Going straight from 0.6 to -0.6 does not
        // restart it.
        if (value != 0.0f && state.value == 0.0f)
            state.activeSince = realtime;
        state.value = value;
        state.timeActive = value != 0.0f ? static_cast<float>(realtime - state.activeSince) : 0.0f;
    }
}

// Stores pairs of binding index and action index by controller type, so that evaluation visits
// only the bindings of a controller's type, in binding order. If binding 3 drives the action at
// index 1, its type gets (3, 1). A binding whose type is out of range or whose action id is
// unknown gets no pair.
void Player::LinkBindings(const InputMappingData& data)
{
    // `Custom` must stay the last controller type, as the types index `bindingActions`.
    static_assert(static_cast<size_t>(ControllerType::Custom) + 1 == kControllerTypes);
    for (auto& ofType : bindingActions)
        ofType.clear();
    for (size_t b = 0; b < data.bindings.size(); ++b)
    {
        const auto type = static_cast<size_t>(data.bindings[b].controllerType);
        for (size_t a = 0; a < data.actions.size(); ++a)
        {
            if (type < bindingActions.size() && data.bindings[b].actionId == data.actions[a].id)
                bindingActions[type].emplace_back(b, a);
        }
    }
    linkedData = &data;
    linkedBindings = data.bindings.size();
}

void Player::ClearActions(const InputMappingData& data)
{
    actions.assign(data.actions.size(), ActionState{});
    for (size_t a = 0; a < data.actions.size(); ++a)
        actions[a].actionId = data.actions[a].id;
    LinkBindings(data);
}

// The pointer leads into `actions` and holds only until that is reassigned. Until the first
// `ClearActions` or evaluation the list is empty, so every id is unknown.
const Player::ActionState* Player::Find(int actionId) const
{
    for (const ActionState& state : actions)
    {
        if (state.actionId == actionId)
            return &state;
    }
    // `insert` reports whether the id is new, which limits the error to one per id even when a
    // getter is polled every frame.
    if (unknownActionsLogged.insert(actionId).second)
        LogErrorFormat(this, "Player '{0}' has no action {1}", GetName(), actionId);
    return nullptr;
}

}  // namespace engine
