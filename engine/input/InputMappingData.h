#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Controller.h"

namespace engine
{
class FieldErrors;

enum class InputActionType
{
    Button,
    Axis,
};

/// An action of the mapping: what the game asks for by id.
struct InputActionDef
{
    int id = 0;
    std::string name;
    InputActionType type = InputActionType::Button;
};

/// A controller that the game feeds itself (on-screen controls, an external keyboard), found by its
/// source id.
struct CustomControllerDef
{
    std::string name;
    int sourceId = 0;
    std::vector<ControllerElementDef> elements;
};

/// A player of the package, and which controllers it is given when the package starts.
struct PlayerDef
{
    int id = 0;
    std::string name;
    bool playing = true;
    bool keyboard = true;
    bool mouse = true;
    bool customControllers = true;
    /// Pads that connect are given to the first playing player that takes them.
    bool joysticks = true;
};

/// One element of one kind of controller feeding one action.
///
/// A button feeding an axis action gives `scale` while held (-1 makes it the negative side); an axis
/// feeding an axis action gives its value times `scale`; an axis feeding a button action holds it while
/// its value times `scale` is above one half.
struct InputBinding
{
    ControllerType controllerType = ControllerType::Keyboard;
    /// The custom controller's source id; -1 for the other kinds.
    int sourceId = -1;
    int elementId = 0;
    int actionId = 0;
    float scale = 1.0f;
};

/// The package's data: players, actions, custom controllers and the bindings from controller elements
/// to actions, shared by every player (each reads its own controllers through them).
///
/// As JSON (every section optional; players default to "Player0" 0 and "System" 9999999):
///
///     {
///       "players": [{"id": 0, "name": "Player0"},
///                   {"id": 9999999, "name": "System", "joysticks": false, "customControllers": false}],
///       "actions": [{"id": 4, "name": "UISubmit", "type": "button"},
///                   {"id": 7, "name": "MoveTime", "type": "axis"}],
///       "customControllers": [{"name": "CustomTouchControls", "sourceId": 2,
///                              "axes": [{"id": 0, "name": "LeftAxisX"}],
///                              "buttons": [{"id": 2, "name": "Interact"}]}],
///       "bindings": [{"element": "pad:A", "action": "UISubmit"},
///                    {"element": "key:LeftArrow", "action": "MoveTime", "scale": -1},
///                    {"element": "custom:CustomTouchControls/LeftAxisX", "action": "MoveTime"}]
///     }
///
/// Player members besides id and name: "playing", "keyboard", "mouse", "customControllers",
/// "joysticks" (all true by default). Elements are named as in `ParseElementPath`; actions by name or
/// by id.
struct InputMappingData
{
    std::vector<PlayerDef> players;
    std::vector<InputActionDef> actions;
    std::vector<CustomControllerDef> customControllers;
    std::vector<InputBinding> bindings;

    /// The mapping the game ships with: its actions, its touch and keyboard custom controllers, and
    /// bindings for a pad, the keyboard and the two custom controllers.
    static const InputMappingData& Default();

    /// Reads the JSON form above. On any problem `out` is left as it was, false is returned and
    /// `errors` gets each problem with its place ("bindings[3].element: unknown pad element 'Q'").
    static bool Parse(std::string_view jsonText, InputMappingData& out, FieldErrors& errors);

    const InputActionDef* FindAction(int id) const;
    const InputActionDef* FindAction(std::string_view name) const;
    const CustomControllerDef* FindCustomController(std::string_view name) const;
    const CustomControllerDef* FindCustomControllerBySourceId(int sourceId) const;
};

}  // namespace engine
