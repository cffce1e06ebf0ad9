/*
 * Holds the default input mapping as one JSON text built into the program and hands out a view of
 * it. The text lists players, actions, custom controllers and the bindings that join controller
 * elements to actions. Its parts refer to each other by name: a binding repeats an action's name,
 * and a `custom:` element repeats a controller's name and, after the slash, one of its elements. A
 * rename therefore has to be made in the list and in each binding that uses it. Nothing is parsed
 * here, so the compiler does not notice a mistake inside the text.
 */
#include "engine/input/internal/DefaultMapping.h"

namespace engine::internal
{
namespace
{
// The game's actions and custom controllers, and bindings that a player expects: on a pad, A submits,
// B cancels, Start opens the menu, the left stick scrubs time and navigates, the right stick moves the
// camera; on a keyboard, Return submits, Escape cancels and opens the menu, arrows (or A and D) scrub
// and navigate, Space interacts, Shift speeds up. Escape serves both cancel and menu because the
// external keyboard has no other key for the menu: in play the menu opens, in menus it cancels.
constexpr std::string_view kDefaultMapping = R"({
  "players": [
    {"id": 0, "name": "Player0"},
    {"id": 9999999, "name": "System", "joysticks": false, "customControllers": false}
  ],
  "actions": [
    {"id": 4, "name": "UISubmit", "type": "button"},
    {"id": 5, "name": "UICancel", "type": "button"},
    {"id": 6, "name": "UIOptions", "type": "button"},
    {"id": 7, "name": "MoveTime", "type": "axis"},
    {"id": 8, "name": "Interact", "type": "button"},
    {"id": 9, "name": "CameraPitch", "type": "axis"},
    {"id": 10, "name": "CameraPan", "type": "axis"},
    {"id": 11, "name": "UIHorizontal", "type": "axis"},
    {"id": 12, "name": "UIVertical", "type": "axis"},
    {"id": 13, "name": "ExtraAction", "type": "button"},
    {"id": 14, "name": "Shift", "type": "button"},
    {"id": 15, "name": "ShareButton", "type": "button"}
  ],
  "customControllers": [
    {"name": "CustomTouchControls", "sourceId": 2,
     "axes": [{"id": 0, "name": "LeftAxisX"}, {"id": 1, "name": "LeftAxisY"}],
     "buttons": [{"id": 2, "name": "Interact"}, {"id": 3, "name": "PauseButton"},
                 {"id": 5, "name": "SecondaryClick"}, {"id": 6, "name": "ShareButton"}]},
    {"name": "CustomKeyboardController", "sourceId": 3,
     "buttons": [{"id": 0, "name": "Escape"}, {"id": 1, "name": "Enter"}, {"id": 2, "name": "Space"},
                 {"id": 7, "name": "Up"}, {"id": 8, "name": "Down"}, {"id": 9, "name": "Left"},
                 {"id": 10, "name": "Right"}]}
  ],
  "bindings": [
    {"element": "pad:A", "action": "UISubmit"},
    {"element": "pad:B", "action": "UICancel"},
    {"element": "pad:Start", "action": "UIOptions"},
    {"element": "pad:LeftStickX", "action": "MoveTime"},
    {"element": "pad:X", "action": "Interact"},
    {"element": "pad:RightStickY", "action": "CameraPitch"},
    {"element": "pad:RightStickX", "action": "CameraPan"},
    {"element": "pad:LeftStickX", "action": "UIHorizontal"},
    {"element": "pad:DPadLeft", "action": "UIHorizontal", "scale": -1},
    {"element": "pad:DPadRight", "action": "UIHorizontal"},
    {"element": "pad:LeftStickY", "action": "UIVertical"},
    {"element": "pad:DPadDown", "action": "UIVertical", "scale": -1},
    {"element": "pad:DPadUp", "action": "UIVertical"},
    {"element": "pad:Y", "action": "ExtraAction"},
    {"element": "pad:RightShoulder", "action": "Shift"},
    {"element": "pad:Back", "action": "ShareButton"},

    {"element": "key:Return", "action": "UISubmit"},
    {"element": "key:KeypadEnter", "action": "UISubmit"},
    {"element": "key:Escape", "action": "UICancel"},
    {"element": "key:Backspace", "action": "UICancel"},
    {"element": "key:Escape", "action": "UIOptions"},
    {"element": "key:LeftArrow", "action": "MoveTime", "scale": -1},
    {"element": "key:RightArrow", "action": "MoveTime"},
    {"element": "key:A", "action": "MoveTime", "scale": -1},
    {"element": "key:D", "action": "MoveTime"},
    {"element": "key:Space", "action": "Interact"},
    {"element": "key:LeftArrow", "action": "UIHorizontal", "scale": -1},
    {"element": "key:RightArrow", "action": "UIHorizontal"},
    {"element": "key:A", "action": "UIHorizontal", "scale": -1},
    {"element": "key:D", "action": "UIHorizontal"},
    {"element": "key:DownArrow", "action": "UIVertical", "scale": -1},
    {"element": "key:UpArrow", "action": "UIVertical"},
    {"element": "key:S", "action": "UIVertical", "scale": -1},
    {"element": "key:W", "action": "UIVertical"},
    {"element": "key:LeftShift", "action": "Shift"},
    {"element": "key:RightShift", "action": "Shift"},

    {"element": "custom:CustomTouchControls/LeftAxisX", "action": "MoveTime"},
    {"element": "custom:CustomTouchControls/Interact", "action": "Interact"},
    {"element": "custom:CustomTouchControls/PauseButton", "action": "UIOptions"},
    {"element": "custom:CustomTouchControls/ShareButton", "action": "ShareButton"},

    {"element": "custom:CustomKeyboardController/Enter", "action": "UISubmit"},
    {"element": "custom:CustomKeyboardController/Escape", "action": "UICancel"},
    {"element": "custom:CustomKeyboardController/Escape", "action": "UIOptions"},
    {"element": "custom:CustomKeyboardController/Space", "action": "Interact"},
    {"element": "custom:CustomKeyboardController/Left", "action": "MoveTime", "scale": -1},
    {"element": "custom:CustomKeyboardController/Right", "action": "MoveTime"},
    {"element": "custom:CustomKeyboardController/Left", "action": "UIHorizontal", "scale": -1},
    {"element": "custom:CustomKeyboardController/Right", "action": "UIHorizontal"},
    {"element": "custom:CustomKeyboardController/Down", "action": "UIVertical", "scale": -1},
    {"element": "custom:CustomKeyboardController/Up", "action": "UIVertical"}
  ]
})";
}  // namespace

// One element may feed several actions, and several elements one action: `pad:LeftStickX` drives
// both `MoveTime` and `UIHorizontal`. Two buttons form an axis when the negative side has a scale
// of -1. A player sums the elements of one controller, so holding `key:LeftArrow` and
// `key:RightArrow` together gives `MoveTime` 0, while `key:LeftArrow` with `key:A` gives -2,
// clamped to -1. Custom controller ids are what the touch components store: source id 2 with
// button id 3 is `PauseButton`, which feeds `UIOptions`.
std::string_view DefaultMappingJson()
{
    // The view points into a string literal, which lives as long as the program, so a caller may
    // keep it without copying the text. Axes and buttons of one custom controller share a single
    // run of ids, with gaps: `CustomTouchControls` has axes 0 and 1, then buttons 2, 3, 5 and 6.
    // An id is therefore not a position in its list.
    return kDefaultMapping;
}

}  // namespace engine::internal
