/*
 * Holds the input package's single state, built on first use, and serves the static calls on it.
 * Mapping data is turned into custom controllers and then into players; pads come and go on their
 * own and are handed to players afterwards. Once a frame the update frees what was retired, lets
 * the game write its custom controllers, samples the controllers, evaluates the players and
 * settles the last active controller, in that order, since each stage reads what the earlier ones
 * left. Removed objects are destroyed at once as engine objects, while their memory waits in a
 * shared list.
 */
#include "engine/input/InputMapping.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/input/StandardElements.h"
#include "engine/input/internal/InputFrame.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
struct MappingState
{
    bool ready = true;
    InputMappingData data;
    std::vector<std::unique_ptr<Player>> players;
    std::unique_ptr<Controller> keyboard;
    std::unique_ptr<Controller> mouse;
    std::vector<std::unique_ptr<Controller>> customControllers;
    std::vector<std::unique_ptr<Controller>> joysticks;
    // Counts up and is not reused when a pad leaves: after pads 0 and 1, removing 0 and adding
    // another gives 2. Only a reset takes it back to 0.
    int nextJoystickId = 0;
    // A Ref, so it reads none by itself once its controller is destroyed, as happens to a custom
    // controller when the data is replaced.
    Ref<Controller> lastActive;
    // Removed players and controllers: their handles already read none, but a handler further down the
    // raise that removed them may still hold the pointer it was given, so the memory goes at the next
    // update.
    std::vector<std::unique_ptr<Object>> retired;
};

// Ends the object for its handles now but keeps its memory. The slot the caller moved from is left
// null, so it must be erased or cleared before anything walks that list again.
template <class T>
void Retire(MappingState& state, std::unique_ptr<T> object)
{
    Object::DestroyImmediate(object.get());
    state.retired.push_back(std::move(object));
}

// Needs the keyboard and the mouse to exist already, and keeps them as they are. Pads are not
// given out here, so a caller that may have some connected has to call AssignFreeJoysticks
// afterwards.
void BuildFromData(MappingState& state)
{
    for (auto& player : state.players)
        Retire(state, std::move(player));
    for (auto& controller : state.customControllers)
        Retire(state, std::move(controller));
    state.players.clear();
    state.customControllers.clear();
    for (size_t i = 0; i < state.data.customControllers.size(); ++i)
    {
        const CustomControllerDef& def = state.data.customControllers[i];
        // The position in the data becomes the controller's id, so reordering the definitions
        // changes ids while source ids stay.
        state.customControllers.push_back(std::make_unique<Controller>(
            ControllerType::Custom, static_cast<int>(i), def.name, def.elements, def.sourceId));
    }
    // Comes after the custom controllers because players are given pointers to them.
    for (const PlayerDef& def : state.data.players)
    {
        auto player = std::make_unique<Player>(def.id, def.name, def.playing);
        if (def.keyboard)
            player->AddController(state.keyboard.get());
        if (def.mouse)
            player->AddController(state.mouse.get());
        if (def.customControllers)
        {
            for (const auto& controller : state.customControllers)
                player->AddController(controller.get());
        }
        player->ClearActions(state.data);
        state.players.push_back(std::move(player));
    }
}

// Clears the lists directly instead of retiring, so pointers to the old players and controllers
// are dead when this returns. Keyboard and mouse have to be made before BuildFromData, which hands
// them to the players.
void ResetState(MappingState& state)
{
    state.ready = true;
    state.retired.clear();
    state.players.clear();
    state.customControllers.clear();
    state.joysticks.clear();
    state.nextJoystickId = 0;
    state.lastActive.Reset();
    state.data = InputMappingData::Default();
    state.keyboard = std::make_unique<Controller>(ControllerType::Keyboard, 0, "Keyboard",
                                                  std::vector<ControllerElementDef>());
    state.mouse = std::make_unique<Controller>(ControllerType::Mouse, 0, "Mouse", MouseElements());
    BuildFromData(state);
}

MappingState& GetMappingState()
{
    // Allocated once and not deleted, so the pointer captured by the reset hook holds for the rest
    // of the process.
    static MappingState* state = []
    {
        auto* created = new MappingState;
        ResetState(*created);
        // Only a reset clears the events: handlers may subscribe before the package is first used.
        Engine::AddResetHook(
            [created]
            {
                InputMapping::inputSourceUpdate.Clear();
                InputMapping::lastActiveControllerChanged.Clear();
                InputMapping::controllerConnected.Clear();
                InputMapping::controllerDisconnected.Clear();
                ResetState(*created);
            });
        internal::EnsureInputFrameHook();
        return created;
    }();
    return *state;
}

const PlayerDef* DefOf(const MappingState& state, const Player& player)
{
    for (const PlayerDef& def : state.data.players)
    {
        if (def.id == player.GetId())
            return &def;
    }
    return nullptr;
}

// Game handlers run inside the frame's input step: one that throws is logged, and the step goes on.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, const char* name, Args... args)
{
    try
    {
        event.Raise(args...);
    }
    catch (const std::exception& e)
    {
        LogError(fmt::format("A handler of the input mapping's {} threw: {}", name, e.what()));
    }
    catch (...)
    {
        LogError(fmt::format("A handler of the input mapping's {} threw", name));
    }
}

// The current controller keeps its place while it is in use, so two devices used together do not
// take turns. Otherwise the first active one wins, in the order pads, custom controllers,
// keyboard, mouse. With a pad current, a mouse move in the same frame as a stick move changes
// nothing; a frame with only the mouse active switches to it. An idle frame returns the current
// one, which may be null.
Controller* ChooseLastActive(MappingState& state)
{
    Controller* current = state.lastActive.Get();
    if (current && current->WasActiveThisFrame())
        return current;
    for (const auto& joystick : state.joysticks)
    {
        if (joystick->WasActiveThisFrame())
            return joystick.get();
    }
    for (const auto& controller : state.customControllers)
    {
        if (controller->WasActiveThisFrame())
            return controller.get();
    }
    if (state.keyboard->WasActiveThisFrame())
        return state.keyboard.get();
    if (state.mouse->WasActiveThisFrame())
        return state.mouse.get();
    return current;
}
}  // namespace

bool InputMapping::IsReady()
{
    return GetMappingState().ready;
}

void InputMapping::SetReady(bool ready)
{
    MappingState& state = GetMappingState();
    state.ready = ready;
    if (ready)
        return;
    // The update returns early while stopped, so without this the actions would stay at their last
    // values, such as a button held for good.
    for (const auto& player : state.players)
        player->ClearActions(state.data);
    state.lastActive.Reset();
}

Player* InputMapping::GetPlayer(int playerId)
{
    for (const auto& player : GetMappingState().players)
    {
        if (player->GetId() == playerId)
            return player.get();
    }
    return nullptr;
}

std::vector<Player*> InputMapping::GetPlayers()
{
    std::vector<Player*> players;
    for (const auto& player : GetMappingState().players)
        players.push_back(player.get());
    return players;
}

Controller* InputMapping::GetKeyboard()
{
    return GetMappingState().keyboard.get();
}

Controller* InputMapping::GetMouse()
{
    return GetMappingState().mouse.get();
}

Controller* InputMapping::AddJoystick(const JoystickSettings& settings)
{
    MappingState& state = GetMappingState();
    auto joystick = std::make_unique<Controller>(ControllerType::Joystick, state.nextJoystickId++,
                                                 settings.name, PadElements());
    // A pad that vibrates has at least one motor: a count of 0 becomes 1 and 2 stays 2. Without
    // vibration support the count is 0 whatever was given.
    joystick->SetVibrationMotorCount(settings.supportsVibration ? std::max(settings.vibrationMotorCount, 1)
                                                                : 0);
    Controller* added = joystick.get();
    state.joysticks.push_back(std::move(joystick));
    // Done before the event, so its handlers find the pad already with its player. Pads left free
    // earlier are given out here as well.
    AssignFreeJoysticks();
    controllerConnected.Raise(added);
    return added;
}

void InputMapping::RemoveJoystick(Controller* joystick)
{
    MappingState& state = GetMappingState();
    // Compares addresses only and does not read through the argument, so a pointer to a pad that
    // is already gone is just not found.
    const auto it = std::find_if(state.joysticks.begin(), state.joysticks.end(),
                                 [joystick](const auto& j) { return j.get() == joystick; });
    if (!joystick || it == state.joysticks.end())
        return;
    // Out of every list first, so that handlers of the notification already see the package without it.
    std::unique_ptr<Controller> removed = std::move(*it);
    state.joysticks.erase(it);
    for (const auto& player : state.players)
        player->RemoveController(removed.get());
    if (state.lastActive.Get() == removed.get())
        state.lastActive.Reset();
    Controller* gone = removed.get();
    Retire(state, std::move(removed));
    // Its handles read none from here on; the pointer stays valid for the handlers.
    controllerDisconnected.Raise(gone);
}

std::vector<Controller*> InputMapping::GetJoysticks()
{
    std::vector<Controller*> joysticks;
    for (const auto& joystick : GetMappingState().joysticks)
        joysticks.push_back(joystick.get());
    return joysticks;
}

Controller* InputMapping::FindCustomControllerBySourceId(int sourceId)
{
    for (const auto& controller : GetMappingState().customControllers)
    {
        if (controller->GetSourceId() == sourceId)
            return controller.get();
    }
    return nullptr;
}

std::vector<Controller*> InputMapping::GetCustomControllers()
{
    std::vector<Controller*> controllers;
    for (const auto& controller : GetMappingState().customControllers)
        controllers.push_back(controller.get());
    return controllers;
}

int InputMapping::GetControllerCount()
{
    const MappingState& state = GetMappingState();
    return 2 + static_cast<int>(state.customControllers.size() + state.joysticks.size());
}

void InputMapping::RemoveJoysticksFromAllPlayers()
{
    for (const auto& player : GetMappingState().players)
        player->RemoveAllJoysticks();
}

void InputMapping::AssignFreeJoysticks()
{
    MappingState& state = GetMappingState();
    for (const auto& joystick : state.joysticks)
    {
        const bool owned = std::any_of(state.players.begin(), state.players.end(),
                                       [&](const auto& p) { return p->HasController(joystick.get()); });
        if (owned)
            continue;
        // Players are tried in the order of the data, and the first that fits takes the pad. If
        // none fits, the pad stays free until the next call.
        for (const auto& player : state.players)
        {
            const PlayerDef* def = DefOf(state, *player);
            if (player->IsPlaying() && def && def->joysticks)
            {
                player->AddController(joystick.get());
                break;
            }
        }
    }
}

Controller* InputMapping::GetLastActiveController()
{
    return GetMappingState().lastActive.Get();
}

const InputMappingData& InputMapping::GetMappingData()
{
    return GetMappingState().data;
}

void InputMapping::SetMappingData(InputMappingData data)
{
    MappingState& state = GetMappingState();
    state.data = std::move(data);
    BuildFromData(state);
    AssignFreeJoysticks();
}

// The pointer leads into the current data and does not outlive SetMappingData or a reset.
const InputActionDef* InputMapping::FindAction(int actionId)
{
    return GetMappingState().data.FindAction(actionId);
}

namespace internal
{
void UpdateInputMapping()
{
    MappingState& state = GetMappingState();
    state.retired.clear();
    // A pad destroyed as an object rather than disconnected leaves the package too.
    std::erase_if(state.joysticks, [](const auto& j) { return !Object::IsAlive(j->GetObjectId()); });
    if (!state.ready)
        return;
    RaiseGuarded(InputMapping::inputSourceUpdate, "input-source update");
    // The handlers may have stopped the package.
    if (!state.ready)
        return;

    // Controllers are all sampled before any player is evaluated, so players see this frame's
    // values, including those the handlers above wrote.
    state.keyboard->SampleElements();
    state.mouse->SampleElements();
    for (const auto& controller : state.customControllers)
        controller->SampleElements();
    for (const auto& joystick : state.joysticks)
        joystick->SampleElements();

    const double now = Time::GetRealtimeSinceStartupAsDouble();
    for (const auto& player : state.players)
        player->EvaluateActions(state.data, now);

    Controller* previous = state.lastActive.Get();
    Controller* chosen = ChooseLastActive(state);
    if (chosen && chosen != previous)
    {
        // Stored before the raise, so a handler that asks for the last active controller gets the
        // new one.
        state.lastActive = chosen;
        RaiseGuarded(InputMapping::lastActiveControllerChanged, "last-active-controller change", chosen);
    }
}
}  // namespace internal

}  // namespace engine
