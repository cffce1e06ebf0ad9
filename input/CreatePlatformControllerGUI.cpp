/*
 * Turns the active input style into a hint type and keeps one instance of that type's blueprint
 * under this object. Start, regained focus and resume rebuild the instance unconditionally, while
 * style and resolution events first compare the wanted type with the recorded one. Both paths end
 * in ShowPlatform, which replaces the instance and the recorded type together.
 */
#include "input/CreatePlatformControllerGUI.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "input/ActiveControllerUI.h"
#include "input/MappedInput.h"
#include "platform/ResolutionManager.h"

namespace holms
{
namespace
{
bool IsSwitchType(ControllerUIType type)
{
    return type == ControllerUIType::GamePad_SwitchHandheld ||
           type == ControllerUIType::GamePad_SwitchHorzJoycon ||
           type == ControllerUIType::GamePad_SwitchProController;
}
}  // namespace

void CreatePlatformControllerGUI::Start()
{
    ActiveControllerUI::OnControlStyleDidChange.Add(this, &CreatePlatformControllerGUI::OnStyleChanged);
    // With touch the style stays the same when the screen turns, so the change between the
    // portrait and landscape hints depends on this event.
    ResolutionManager::OnResolutionChanged.Add(this, &CreatePlatformControllerGUI::RefreshIfTypeChanged);
    subscribed = true;
    UpdateInputGUI();
}

void CreatePlatformControllerGUI::OnDestroy()
{
    // The flag pairs the removals with the additions made in Start.
    if (!subscribed)
        return;
    ActiveControllerUI::OnControlStyleDidChange.Remove(this, &CreatePlatformControllerGUI::OnStyleChanged);
    ResolutionManager::OnResolutionChanged.Remove(this, &CreatePlatformControllerGUI::RefreshIfTypeChanged);
    subscribed = false;
}

void CreatePlatformControllerGUI::OnApplicationFocus(bool focused)
{
    if (focused)
        UpdateInputGUI();
}

void CreatePlatformControllerGUI::OnApplicationPause(bool paused)
{
    if (!paused)
        UpdateInputGUI();
}

ControllerUIType CreatePlatformControllerGUI::GetControllerTypeForInput(InputStyle style) const
{
    switch (style)
    {
        case InputStyle::Switch_DualJoycon:
            return ControllerUIType::GamePad_SwitchHandheld;
        case InputStyle::Switch_HorzJoycon:
            return ControllerUIType::GamePad_SwitchHorzJoycon;
        case InputStyle::Switch_ProController:
            return ControllerUIType::GamePad_SwitchProController;
        case InputStyle::Touch:
            // Landscape needs both its blueprint and a screen that is not portrait. With eight
            // blueprints (indexes 0 to 7) index 8 is missing, so a landscape screen still gets the
            // portrait hint.
            return !HasBlueprint(ControllerUIType::Touch_Landscape) || engine::Screen::IsPortrait()
                       ? ControllerUIType::Touch_Portrait
                       : ControllerUIType::Touch_Landscape;
        case InputStyle::Keyboard:
            return ControllerUIType::KeyboardMouse;
        case InputStyle::Generic_ControlPad:
            return ControllerUIType::GamePad;
        case InputStyle::PS4_Control:
            return ControllerUIType::GamePad_PS4;
        case InputStyle::XboxOneControlPad:
            return ControllerUIType::GamePad_XBox;
        default:
            break;
    }
    // Reached by styles without a hint of their own, such as Unknown; the platform decides
    // instead.
    switch (engine::Application::GetPlatform())
    {
        case engine::RuntimePlatform::Switch:
            // A Switch hint already shown is kept, so an unrecognised style does not turn the Pro
            // Controller hint back into the handheld one.
            return IsSwitchType(createdPlatform) ? createdPlatform : ControllerUIType::GamePad_SwitchHandheld;
        case engine::RuntimePlatform::PS4:
            return ControllerUIType::GamePad_PS4;
        case engine::RuntimePlatform::XboxOne:
            return ControllerUIType::GamePad_XBox;
        default:
            return ControllerUIType::GamePad;
    }
}

void CreatePlatformControllerGUI::ShowPlatform(ControllerUIType type)
{
    if (engine::GameObject* shown = created.Get())
        engine::Object::Destroy(shown);
    // Cleared before the blueprint test, so that GetCreated does not go on naming the destroyed
    // hint when the new type has no blueprint.
    created.Reset();
    if (HasBlueprint(type))
        created.Reset(engine::Instantiate(blueprints[static_cast<size_t>(type)].Get(), GetTransform()));
    createdPlatform = type;
}

void CreatePlatformControllerGUI::UpdateInputGUI()
{
    if (CanShow())
        ShowPlatform(GetControllerTypeForInput(ActiveControllerUI::activeInputStyle()));
}

// While this is false, both update paths leave the shown hint and the recorded type as they are.
bool CreatePlatformControllerGUI::CanShow()
{
    return engine::Application::IsPlaying() && MappedInput::HasInstance();
}

bool CreatePlatformControllerGUI::HasBlueprint(ControllerUIType type) const
{
    const auto index = static_cast<size_t>(type);
    // NONE is 9, so it counts as missing as long as the list has nine entries or fewer; an empty
    // slot counts as missing too.
    return static_cast<int>(type) >= 0 && index < blueprints.size() && blueprints[index];
}

void CreatePlatformControllerGUI::RefreshIfTypeChanged()
{
    if (!CanShow())
        return;
    const ControllerUIType type = GetControllerTypeForInput(ActiveControllerUI::activeInputStyle());
    if (type != createdPlatform)
        ShowPlatform(type);
}

void CreatePlatformControllerGUI::OnStyleChanged(InputStyle /*style*/)
{
    RefreshIfTypeChanged();
}

}  // namespace holms
