#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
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

/// The control a pointer over `hit` works: the nearest clickable object at or above it, else the hit
/// object itself.
GameObject* ControlAt(GameObject* hit)
{
    for (Transform* at = hit->GetTransform(); at; at = at->GetParent())
    {
        if (IsClickable(at->GetGameObject()))
            return at->GetGameObject();
    }
    return hit;
}

/// The selectable controls a pointer over `hit` holds down: those of the nearest object at or above
/// it that has any, so that they show as pressed while it is held.
std::vector<Selectable*> HeldSelectables(GameObject* hit)
{
    for (Transform* at = hit->GetTransform(); at; at = at->GetParent())
    {
        if (std::vector<Selectable*> found = at->GetGameObject()->GetComponents<Selectable>(); !found.empty())
            return found;
    }
    return {};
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
    ProcessPointers();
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
    Click(hit, data, kind);
    return true;
}

void StandaloneInputModule::Click(GameObject* hit, const PointerEventData& data, PointerKind kind)
{
    PointerEvents::PointerClick(hit, data);
    if (GameObject* control = ControlAt(hit); IsClickable(control))
        DeliverClick(control, kind);
}

void StandaloneInputModule::ProcessPointers()
{
    // Touches drive the mouse (button 0 held, position on the first finger), so while they do, the
    // fingers are the pointers and the mouse is not read again: a tap would otherwise click twice. A
    // finger that lifts this frame still counts, and the mouse's button 0 goes up in that same frame.
    const std::span<const Touch> touches = Input::GetTouches();
    for (const Touch& touch : touches)
    {
        if (touch.phase == TouchPhase::Began)
            PressPointer(touch.fingerId, touch.position);
        else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            ReleasePointer(touch.fingerId, touch.position, PointerKind::Touch,
                           touch.phase == TouchPhase::Ended);
    }
    if (!touches.empty() && Input::GetSimulateMouseWithTouches())
        return;
    constexpr int kMousePointer = -1;
    const Vector2 mouse = Input::GetMousePosition();
    if (Input::GetMouseButtonDown(0))
        PressPointer(kMousePointer, mouse);
    if (Input::GetMouseButtonUp(0))
        ReleasePointer(kMousePointer, mouse, PointerKind::Mouse, true);
}

void StandaloneInputModule::PressPointer(int pointerId, Vector2 screenPoint)
{
    // A press whose release was never seen (the module was not running then) is forgotten.
    std::erase_if(pressedPointers, [pointerId](const PressedPointer& p) { return p.pointerId == pointerId; });
    GameObject* hit = UIRaycast::Hit(screenPoint);
    if (!hit)
        return;
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = data.pressPosition = screenPoint;
    pressedPointers.push_back({pointerId, Ref<GameObject>(hit), screenPoint});
    PointerEvents::PointerDown(hit, data);
    for (Selectable* control : HeldSelectables(hit))
        control->OnPointerDown();
}

void StandaloneInputModule::ReleasePointer(int pointerId, Vector2 screenPoint, PointerKind kind,
                                           bool canClick)
{
    const auto it = std::find_if(pressedPointers.begin(), pressedPointers.end(),
                                 [pointerId](const PressedPointer& p) { return p.pointerId == pointerId; });
    if (it == pressedPointers.end())
        return;
    const PressedPointer press = *it;
    pressedPointers.erase(it);
    GameObject* pressed = press.pressed.Get();
    if (!pressed)
        return;
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = screenPoint;
    data.pressPosition = press.pressPosition;
    // The up goes where the down went, wherever the pointer is now: a held control lets go.
    PointerEvents::PointerUp(pressed, data);
    for (Selectable* control : HeldSelectables(pressed))
        control->OnPointerUp();
    if (!canClick)
        return;
    GameObject* released = UIRaycast::Hit(screenPoint);
    if (released && ControlAt(released) == ControlAt(pressed))
        Click(pressed, data, kind);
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
