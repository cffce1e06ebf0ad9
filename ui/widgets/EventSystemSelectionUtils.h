#pragma once

namespace engine
{
class EventSystem;
}

namespace holms
{
/// Whether the UI's current selection can be used with a pad or keyboard.
class EventSystemSelectionUtils
{
public:
    /// False without an event system or a selected object, or when the selected object is inactive;
    /// true when it carries no selectable control; otherwise whether that control is interactable and its
    /// canvas groups allow interaction (a control on a hidden panel is no usable selection).
    static bool IsCurrentSelectedValid(const engine::EventSystem* eventSystem);
    static bool IsSelectionInvalid(const engine::EventSystem* eventSystem)
    {
        return !IsCurrentSelectedValid(eventSystem);
    }
};

}  // namespace holms
