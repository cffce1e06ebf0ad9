#pragma once

// An input script: device input over frames, so that a headless run of the game (`holms run --input
// FILE`) or a test can replay what a player did. JSON text:
//
//     {
//       "pad": "Xbox One Controller",
//       "events": [
//         {"frame": 0,   "press": "pad:A"},
//         {"frame": 2,   "release": "pad:A"},
//         {"frame": 30,  "axis": "pad:LeftStickX", "value": 1.0},
//         {"frame": 90,  "axis": "pad:LeftStickX", "value": 0},
//         {"frame": 95,  "press": "key:Space"},
//         {"frame": 96,  "release": "key:Space"},
//         {"frame": 100, "touch": "begin", "finger": 0, "x": 200, "y": 300},
//         {"frame": 110, "touch": "move", "finger": 0, "x": 260, "y": 300},
//         {"frame": 120, "touch": "end", "finger": 0},
//         {"frame": 130, "mouse": "move", "x": 640, "y": 360},
//         {"frame": 140, "mouse": "scroll", "x": 0, "y": -1},
//         {"frame": 150, "keystrokes": "SPACE"},
//         {"frame": 160, "keystrokes": "→", "heldUntil": 400},
//         {"frame": 170, "screen": [1080, 2400], "safeArea": [0, 96, 1080, 2208]}
//       ]
//     }
//
// - "frame": a whole number from 0, counted from the first frame the script player runs; the events of
//   a frame are applied at its very beginning, before the devices are sampled, so that frame reads
//   them. Events are listed in frame order; several may share a frame and apply in the order listed.
// - Each event does exactly one thing:
//   - "press" / "release": a button, named as in `ElementPath`: "key:NAME", "pad:BUTTON" or
//     "mouse:LeftButton" / "mouse:RightButton" / "mouse:MiddleButton";
//   - "axis" with "value" (-1..1): a pad axis ("pad:LeftStickX");
//   - "touch": "begin", "move", "end" or "cancel", with "finger" (0 or more) and, to begin or move,
//     "x" and "y" in screen pixels from the bottom-left corner;
//   - "mouse": "move", with "x" and "y"; "mouse": "scroll", with the wheel's turn in "x" and "y";
//   - "keystrokes": text that the host app hands on from a hardware keyboard (`HostKeyboard`); with
//     "heldUntil" the key stays down until that frame, and the host repeats the text at its key-repeat
//     rate meanwhile.
//   - "screen": [width, height] in pixels: the device turned (or its window resized) to that size, its
//     orientation portrait when taller than wide, else landscape; with "safeArea": [x, y, width,
//     height] in pixels from the bottom-left corner, the part of it clear of notches and rounded
//     corners (the whole screen without it).
// - "pad" (optional): the name of the pad the script connects when it starts, if it uses any "pad:"
//   element ("Gamepad" by default). Pad names tell the pad's make apart.
// - "platform" (optional): the player the script was recorded on ("IPhonePlayer", as the engine names
//   them); the application is that platform from the script's start on. A hardware keyboard reaches
//   the game as keystrokes only where the host delivers them (an iPhone).
// - What the script leaves pressed stays pressed: end with the releases you mean.
//
// A script with any problem is refused as a whole, with every problem reported and nothing replayed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/ElementPath.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine
{
class FieldErrors;

enum class InputScriptEventKind
{
    Press,
    Release,
    Axis,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    MouseMove,
    MouseScroll,
    Keystrokes,
    Screen,
};

struct InputScriptEvent
{
    int frame = 0;
    InputScriptEventKind kind = InputScriptEventKind::Press;
    /// Press, release and axis events.
    ElementPath element;
    /// Axis events.
    float value = 0.0f;
    /// Touch events.
    int finger = 0;
    /// Touch begin and move, mouse move; the wheel's turn of a mouse scroll.
    Vector2 position{0.0f, 0.0f};
    /// Keystroke events: the text and the frame until which the key is held (-1: typed once).
    std::string keystrokes;
    int heldUntil = -1;
    /// Screen events: the size in pixels, and the safe area (the whole screen unless the event gives one).
    int screenWidth = 0;
    int screenHeight = 0;
    Rect safeArea;
};

class InputScript
{
public:
    /// Reads the text above. On any problem `out` is left as it was, false is returned and `errors`
    /// gets each problem with its place ("events[3].press: unknown key 'Spcae'").
    static bool Parse(std::string_view text, InputScript& out, FieldErrors& errors);
    /// `Parse` of a file's text; a file that cannot be read is one more error.
    static bool Load(const std::filesystem::path& path, InputScript& out, FieldErrors& errors);

    /// Some event names a pad element.
    bool UsesPad() const;
    /// The frame of the last event (a held keystroke's last frame held); -1 for a script without
    /// events.
    int GetLastFrame() const;

    std::string padName = "Gamepad";
    std::optional<RuntimePlatform> platform;
    std::vector<InputScriptEvent> events;
};

}  // namespace engine
