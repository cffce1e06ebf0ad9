#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycast.h"

namespace engine
{
namespace
{
const int kResetHook = Engine::AddResetHook([] { StandaloneInputModule::onCancel.Clear(); });

GameObject* SelectedObject()
{
    EventSystem* system = EventSystem::current();
    return system ? system->GetCurrentSelectedGameObject() : nullptr;
}

bool IsClickable(const GameObject* target)
{
    return target->GetComponent<Button>() || target->GetComponent<Toggle>() ||
           target->GetComponent<Dropdown>();
}

void PressButtonOn(GameObject* target)
{
    if (Button* button = target->GetComponent<Button>())
        button->Press();
    else if (Toggle* toggle = target->GetComponent<Toggle>())
        toggle->Press();
    else if (Dropdown* dropdown = target->GetComponent<Dropdown>())
        dropdown->Show();
}
}  // namespace

void StandaloneInputModule::Process()
{
    (void)kResetHook;
    if (const MoveDirection direction = GetMoveDirection(); direction != MoveDirection::None)
        SendMove(direction);
    if (IsSubmitPressed())
        SendSubmit();
    if (IsCancelPressed())
        SendCancel();
}

bool StandaloneInputModule::SendSubmit()
{
    GameObject* target = SelectedObject();
    if (!target)
        return false;
    // A control in a panel that is fading out (or not yet in) takes no submit.
    if (const Selectable* control = target->GetComponent<Selectable>();
        control && !control->GroupsAllowInteraction())
        return false;
    OnSubmitting(target);
    for (Selectable* selectable : target->GetComponents<Selectable>())
        selectable->OnSubmit();
    PressButtonOn(target);
    return true;
}

bool StandaloneInputModule::SendCancel()
{
    GameObject* target = SelectedObject();
    if (!target)
        return false;
    // A cancel on an open list (the dropdown or one of its items) closes it first, as the platform's
    // dropdown does.
    if (Dropdown* dropdown = target->GetComponentInParent<Dropdown>())
        dropdown->Hide();
    onCancel.Raise(target);
    return true;
}

bool StandaloneInputModule::SendMove(MoveDirection direction)
{
    GameObject* target = SelectedObject();
    Selectable* control = target ? target->GetComponent<Selectable>() : nullptr;
    if (!control)
        return false;
    if (direction == MoveDirection::Left || direction == MoveDirection::Right)
    {
        if (auto* slider = dynamic_cast<Slider*>(control);
            slider && slider->MoveValue(direction == MoveDirection::Right))
            return true;
    }
    Selectable* next = nullptr;
    switch (direction)
    {
        case MoveDirection::Left:
            next = control->FindSelectableOnLeft();
            break;
        case MoveDirection::Up:
            next = control->FindSelectableOnUp();
            break;
        case MoveDirection::Right:
            next = control->FindSelectableOnRight();
            break;
        case MoveDirection::Down:
            next = control->FindSelectableOnDown();
            break;
        case MoveDirection::None:
            break;
    }
    if (!next || !next->IsActiveAndEnabled() || !next->IsInteractable() || !next->GroupsAllowInteraction())
        return false;
    next->Select();
    return true;
}

bool StandaloneInputModule::DeliverClick(GameObject* target, PointerKind kind)
{
    if (!target)
        return false;
    OnClicking(target, kind);
    PressButtonOn(target);
    return true;
}

bool StandaloneInputModule::TapAt(Vector2 screenPoint, PointerKind kind)
{
    GameObject* hit = UIRaycast::Hit(screenPoint);
    if (!hit)
        return false;
    PointerEventData data;
    data.pointerId = kind == PointerKind::Mouse ? -1 : 0;
    data.position = data.pressPosition = screenPoint;
    PointerEvents::PointerDown(hit, data);
    PointerEvents::PointerUp(hit, data);
    PointerEvents::PointerClick(hit, data);
    for (Transform* at = hit->GetTransform(); at; at = at->GetParent())
    {
        if (IsClickable(at->GetGameObject()))
        {
            DeliverClick(at->GetGameObject(), kind);
            break;
        }
    }
    return true;
}

bool StandaloneInputModule::IsSubmitPressed() const
{
    return Input::GetButtonDown("Submit");
}

bool StandaloneInputModule::IsCancelPressed() const
{
    return Input::GetButtonDown("Cancel");
}

StandaloneInputModule::MoveDirection StandaloneInputModule::GetMoveDirection() const
{
    if (Input::GetKeyDown(KeyCode::UpArrow))
        return MoveDirection::Up;
    if (Input::GetKeyDown(KeyCode::DownArrow))
        return MoveDirection::Down;
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        return MoveDirection::Left;
    if (Input::GetKeyDown(KeyCode::RightArrow))
        return MoveDirection::Right;
    return MoveDirection::None;
}

}  // namespace engine
