#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine
{
enum class ControllerType
{
    Keyboard,
    Mouse,
    Joystick,
    Custom,
};

enum class ControllerElementType
{
    Axis,
    Button,
};

/// One axis or button of a controller. Ids are unique within a controller across axes and buttons.
struct ControllerElementDef
{
    int id = 0;
    std::string name;
    ControllerElementType type = ControllerElementType::Button;
};

/// What a pad that connects reports about itself.
struct JoystickSettings
{
    /// Pad names are what tells the pad's make apart ("Xbox One Controller", "Wireless Controller").
    std::string name = "Gamepad";
    bool supportsVibration = true;
    int vibrationMotorCount = 2;
};

/// One controller of the input-mapping package: the keyboard, the mouse, a pad (joystick), or a custom
/// controller whose element values the game itself writes (the on-screen touch controls, an external
/// keyboard). Owned by the package (`InputMapping`); keep a `Ref<Controller>` across frames, which reads
/// none once a pad disconnects.
///
/// Element values: a pad's and a custom controller's are written here (`SetAxisValue`,
/// `SetButtonValue`); the keyboard's elements are its keys by key code and the mouse's are the
/// `MouseElement`s, both read from the devices. Reads give the frame's values, settled once per frame
/// by the package's update right after its input-source update event: values written in that event
/// count in the same frame, values written later from the next frame on.
class Controller : public Object
{
public:
    /// Built by the package. `sourceId` names the definition a custom controller was made from (-1 for
    /// the other kinds).
    Controller(ControllerType type, int id, std::string name, std::vector<ControllerElementDef> elements,
               int sourceId = -1);

    ControllerType GetType() const { return type; }
    /// Unique among the controllers of its kind.
    int GetId() const { return id; }
    int GetSourceId() const { return sourceId; }

    /// The stored elements (empty for the keyboard, whose elements are all the keys).
    std::span<const ControllerElementDef> GetElements() const { return elements; }
    const ControllerElementDef* FindElement(int elementId) const;
    const ControllerElementDef* FindElement(std::string_view elementName) const;

    /// This frame's value: -1..1 for written axes, pixels of movement for the mouse's axes; 0 for an
    /// unknown element or a button.
    float GetAxis(int elementId) const;
    bool GetButton(int elementId) const;
    bool GetButtonDown(int elementId) const;
    bool GetButtonUp(int elementId) const;

    /// Stored elements only (pads and custom controllers). The value is clamped to -1..1; a value that
    /// is not a number, an unknown element or one of the wrong kind is refused with a logged error.
    void SetAxisValue(int elementId, float value);
    void SetButtonValue(int elementId, bool pressed);
    /// Every stored axis to 0 and every stored button released.
    void ClearElementValues();

    /// Pads that report motors; the keyboard, the mouse and custom controllers have none.
    bool SupportsVibration() const { return vibrationLevels.size() > 0; }
    int GetVibrationMotorCount() const { return static_cast<int>(vibrationLevels.size()); }
    /// The level is clamped to 0..1 and kept until changed (what the motor is doing now). A motor the
    /// controller does not have is ignored.
    void SetVibration(int motorIndex, float level);
    float GetVibration(int motorIndex) const;
    void StopVibration();

    /// The package's frame step for this controller: settles "went down / up" for the frame and whether
    /// the controller was used (a button went down, an axis moved away from where it was to non-zero).
    void SampleElements();
    bool WasActiveThisFrame() const { return activeThisFrame; }

    /// Used by the package for pads; `SupportsVibration` follows the motor count.
    void SetVibrationMotorCount(int count);

private:
    struct ElementState
    {
        float value = 0.0f;
        bool pressed = false;
        bool released = false;
        float sampledValue = 0.0f;
        bool down = false;
        bool up = false;
    };

    const ElementState* FindState(int elementId) const;
    int IndexOf(int elementId) const;
    bool StoresElements() const { return type == ControllerType::Joystick || type == ControllerType::Custom; }

    ControllerType type = ControllerType::Joystick;
    int id = 0;
    int sourceId = -1;
    std::vector<ControllerElementDef> elements;
    std::vector<ElementState> states;
    std::vector<float> vibrationLevels;
    bool activeThisFrame = false;
};

}  // namespace engine
