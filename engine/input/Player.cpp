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
constexpr float kAxisAsButtonThreshold = 0.5f;

bool Feeds(const InputBinding& binding, const Controller& controller)
{
    return binding.controllerType == controller.GetType() &&
           (binding.controllerType != ControllerType::Custom || binding.sourceId == controller.GetSourceId());
}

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
    std::erase_if(controllers,
                  [](const Ref<Controller>& c) { return !c || c->GetType() == ControllerType::Joystick; });
}

bool Player::HasController(const Controller* controller) const
{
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

bool Player::GetAnyButton() const
{
    return std::any_of(actions.begin(), actions.end(), [](const ActionState& a) { return a.held; });
}

void Player::EvaluateActions(const InputMappingData& data, double realtime)
{
    if (actions.size() != data.actions.size())
        ClearActions(data);
    const std::vector<Controller*> live = playing ? GetControllers() : std::vector<Controller*>();
    for (size_t a = 0; a < data.actions.size(); ++a)
    {
        const InputActionDef& def = data.actions[a];
        const bool isAxis = def.type == InputActionType::Axis;
        bool held = false;
        bool anyDown = false;
        float value = 0.0f;
        for (const Controller* controller : live)
        {
            float sum = 0.0f;
            for (const InputBinding& binding : data.bindings)
            {
                if (binding.actionId != def.id || !Feeds(binding, *controller))
                    continue;
                if (IsAxisElement(*controller, binding.elementId))
                {
                    const float given = controller->GetAxis(binding.elementId) * binding.scale;
                    sum += given;
                    held = held || given > kAxisAsButtonThreshold;
                }
                else
                {
                    anyDown = anyDown || controller->GetButtonDown(binding.elementId);
                    if (controller->GetButton(binding.elementId))
                    {
                        sum += binding.scale;
                        held = true;
                    }
                }
            }
            sum = std::clamp(sum, -1.0f, 1.0f);
            if (std::fabs(sum) > std::fabs(value))
                value = sum;
        }
        if (isAxis)
            held = value != 0.0f;
        else
            value = held ? 1.0f : 0.0f;

        ActionState& state = actions[a];
        state.down = !state.held && (held || anyDown);
        state.up = !held && (state.held || anyDown);
        if (held && !state.held)
            state.heldSince = realtime;
        state.held = held;
        state.timePressed = held ? static_cast<float>(realtime - state.heldSince) : 0.0f;
        if (value != 0.0f && state.value == 0.0f)
            state.activeSince = realtime;
        state.value = value;
        state.timeActive = value != 0.0f ? static_cast<float>(realtime - state.activeSince) : 0.0f;
    }
}

void Player::ClearActions(const InputMappingData& data)
{
    actions.assign(data.actions.size(), ActionState{});
    for (size_t a = 0; a < data.actions.size(); ++a)
        actions[a].actionId = data.actions[a].id;
}

const Player::ActionState* Player::Find(int actionId) const
{
    for (const ActionState& state : actions)
    {
        if (state.actionId == actionId)
            return &state;
    }
    if (unknownActionsLogged.insert(actionId).second)
        LogErrorFormat(this, "Player '{0}' has no action {1}", GetName(), actionId);
    return nullptr;
}

}  // namespace engine
