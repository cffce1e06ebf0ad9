#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine
{
class Controller;
}

namespace holms
{
class ExternalInputController;
class TouchInputCanvasControl;

/// Turns the external keyboard's keystrokes into held buttons of the mapping package's custom keyboard
/// controller (source id 3). The host sends a key once per keystroke and again on each auto-repeat, so
/// each keystroke holds its button for a set time: about 0.37 s for a fresh press in play, 0.2 s in
/// menus, and at most 0.14 s more per repeat.
class iOSKeyboardCustomController : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// The keyboard controller's button of a key: arrows and WASD the directions, Return, Escape and
    /// Delete, Space; -1 for every other key.
    static int GetButtonID(engine::KeyCode keyCode);
    /// The key of a button id; `None` for an id that is no button.
    static engine::KeyCode GetKeyCode(int key);
    /// The ids of up, down, left and right.
    static bool IsDirectional(int buttonID);

    template <class V>
    void Fields(V& v)
    {
        v("externalInput", externalInput);
        v("joystickController", joystickController);
    }

    engine::Ref<ExternalInputController> externalInput;
    /// The package's custom keyboard controller, found at start.
    engine::Ref<engine::Controller> controller;
    /// Tells play (joysticks interactive) from menus.
    engine::Ref<TouchInputCanvasControl> joystickController;

    /// Seconds; testers tune the first three from the debug options.
    static inline float Key_MaxTime = 0.14f;
    static inline float Key_AddPerRepeat = 0.1f;
    static inline float Key_AddFirstPress = 0.37f;
    static constexpr float Key_AddFirstPressMenuMode = 0.2f;
    static constexpr float GetSpeedMultiplier = 1.0f;
    /// The source id of the mapping's custom keyboard controller.
    static constexpr int KEYBOARD_SOURCE_ID = 3;

    /// A fresh directional press in play, until a repeat of a directional key arrives.
    static inline bool IsInFirstRepeatMode = false;
    /// Per button id, seconds the button stays held (above 0) or has been released (down to -1), in real
    /// frame time. Shared by every instance and kept across scenes.
    static inline std::map<int, float> ButtonTiming = {{0, 0.0f}, {1, 0.0f}, {2, 0.0f}, {7, 0.0f},
                                                       {8, 0.0f}, {9, 0.0f}, {10, 0.0f}};

private:
    void OnKey(engine::KeyCode key);
    void OnInputSourceUpdate();
};

}  // namespace holms
