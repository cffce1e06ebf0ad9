/*
 * Builds two fixed tables, one for a pad and one for the mouse, that pair each element's numeric
 * id with its name and its kind. Each table is made on the first call and then handed out by
 * reference, so callers share one read-only copy.
 */
#include "engine/input/StandardElements.h"

namespace engine
{
namespace
{
using enum ControllerElementType;

// A scoped enumeration does not convert to `int` by itself, hence the cast.
ControllerElementDef Element(PadElement id, const char* name, ControllerElementType type)
{
    return {static_cast<int>(id), name, type};
}

ControllerElementDef Element(MouseElement id, const char* name, ControllerElementType type)
{
    return {static_cast<int>(id), name, type};
}
}  // namespace

const std::vector<ControllerElementDef>& PadElements()
{
    // Rows follow the enumeration's order, so a row's index equals its id: `PadElement::A` is 6
    // and stands at index 6. A new element belongs in both places, at the same position.
    static const std::vector<ControllerElementDef> elements = {
        Element(PadElement::LeftStickX, "LeftStickX", Axis),
        Element(PadElement::LeftStickY, "LeftStickY", Axis),
        Element(PadElement::RightStickX, "RightStickX", Axis),
        Element(PadElement::RightStickY, "RightStickY", Axis),
        Element(PadElement::LeftTrigger, "LeftTrigger", Axis),
        Element(PadElement::RightTrigger, "RightTrigger", Axis),
        Element(PadElement::A, "A", Button),
        Element(PadElement::B, "B", Button),
        Element(PadElement::X, "X", Button),
        Element(PadElement::Y, "Y", Button),
        Element(PadElement::LeftShoulder, "LeftShoulder", Button),
        Element(PadElement::RightShoulder, "RightShoulder", Button),
        Element(PadElement::Back, "Back", Button),
        Element(PadElement::Start, "Start", Button),
        Element(PadElement::LeftStickButton, "LeftStickButton", Button),
        Element(PadElement::RightStickButton, "RightStickButton", Button),
        Element(PadElement::DPadUp, "DPadUp", Button),
        Element(PadElement::DPadDown, "DPadDown", Button),
        Element(PadElement::DPadLeft, "DPadLeft", Button),
        Element(PadElement::DPadRight, "DPadRight", Button),
    };
    return elements;
}

const std::vector<ControllerElementDef>& MouseElements()
{
    // Ids are unique only within one table: 2 is `LeftButton` here but `RightStickX` on a pad.
    static const std::vector<ControllerElementDef> elements = {
        Element(MouseElement::AxisX, "AxisX", Axis),
        Element(MouseElement::AxisY, "AxisY", Axis),
        Element(MouseElement::LeftButton, "LeftButton", Button),
        Element(MouseElement::RightButton, "RightButton", Button),
        Element(MouseElement::MiddleButton, "MiddleButton", Button),
    };
    return elements;
}

}  // namespace engine
