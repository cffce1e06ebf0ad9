#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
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

/// The object at or above `hit` with an active and enabled handler of that kind, or null.
template <class Handler>
GameObject* HandlerAtOrAbove(GameObject* hit)
{
    for (Transform* at = hit ? hit->GetTransform() : nullptr; at; at = at->GetParent())
    {
        GameObject* object = at->GetGameObject();
        for (int i = 0; i < object->GetComponentCount(); ++i)
        {
            auto* behaviour = dynamic_cast<Behaviour*>(object->GetComponentAt(i));
            if (behaviour && behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour))
                return object;
        }
    }
    return nullptr;
}

PointerEventData FingerEvent(int fingerId, Vector2 position, Vector2 pressPosition)
{
    PointerEventData data;
    data.pointerId = fingerId;
    data.position = position;
    data.pressPosition = pressPosition;
    return data;
}

/// The nearest control at or above `hit` that a click presses, or null.
GameObject* ClickableAtOrAbove(GameObject* hit)
{
    for (Transform* at = hit ? hit->GetTransform() : nullptr; at; at = at->GetParent())
    {
        if (IsClickable(at->GetGameObject()))
            return at->GetGameObject();
    }
    return nullptr;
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
    ProcessTouches();
    ProcessScroll();
}

void StandaloneInputModule::ProcessTouches()
{
    for (const Touch& touch : Input::GetTouches())
    {
        auto known =
            std::find_if(fingers.begin(), fingers.end(),
                         [&touch](const FingerPointer& finger) { return finger.fingerId == touch.fingerId; });
        if (known == fingers.end())
        {
            // A finger that lifts within the frame it came down is still a tap.
            FingerPointer finger;
            finger.fingerId = touch.fingerId;
            finger.pressPosition = finger.lastPosition = touch.position;
            FingerDown(finger);
            fingers.push_back(finger);
            known = fingers.end() - 1;
        }
        else if (touch.position != known->lastPosition)
        {
            FingerMoved(*known, touch.position);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        {
            FingerLifted(*known, touch.position);
            fingers.erase(known);
        }
    }
    // Fingers the device no longer reports (the input was reset) are let go without events.
    std::erase_if(fingers,
                  [](const FingerPointer& finger)
                  {
                      const auto touches = Input::GetTouches();
                      return std::none_of(touches.begin(), touches.end(),
                                          [&finger](const Touch& touch)
                                          { return touch.fingerId == finger.fingerId; });
                  });
}

void StandaloneInputModule::FingerDown(FingerPointer& finger)
{
    GameObject* hit = UIRaycast::Hit(finger.pressPosition);
    finger.hit.Reset(hit);
    if (!hit)
        return;
    const PointerEventData data = FingerEvent(finger.fingerId, finger.pressPosition, finger.pressPosition);
    PointerEvents::PointerDown(HandlerAtOrAbove<IPointerDownHandler>(hit), data);
    finger.dragTarget.Reset(HandlerAtOrAbove<IDragHandler>(hit));
}

void StandaloneInputModule::FingerMoved(FingerPointer& finger, Vector2 position)
{
    GameObject* target = finger.dragTarget.Get();
    PointerEventData data = FingerEvent(finger.fingerId, position, finger.pressPosition);
    data.delta = position - finger.lastPosition;
    finger.lastPosition = position;
    if (!target)
        return;
    data.pointerDrag = target;
    if (!finger.dragging)
    {
        const Vector2 moved = position - finger.pressPosition;
        if (moved.x * moved.x + moved.y * moved.y < kDragThreshold * kDragThreshold)
            return;
        finger.dragging = true;
        data.dragging = true;
        PointerEvents::BeginDrag(HandlerAtOrAbove<IBeginDragHandler>(target), data);
    }
    data.dragging = true;
    PointerEvents::Drag(target, data);
}

void StandaloneInputModule::FingerLifted(FingerPointer& finger, Vector2 position)
{
    PointerEventData data = FingerEvent(finger.fingerId, position, finger.pressPosition);
    PointerEvents::PointerUp(HandlerAtOrAbove<IPointerUpHandler>(finger.hit.Get()), data);
    if (finger.dragging)
    {
        data.pointerDrag = finger.dragTarget.Get();
        PointerEvents::EndDrag(HandlerAtOrAbove<IEndDragHandler>(finger.dragTarget.Get()), data);
        return;
    }
    GameObject* hit = finger.hit.Get();
    if (!hit)
        return;
    PointerEvents::PointerClick(HandlerAtOrAbove<IPointerClickHandler>(hit), data);
    DeliverClick(ClickableAtOrAbove(hit), PointerKind::Touch);
}

void StandaloneInputModule::ProcessScroll()
{
    const Vector2 scroll = Input::GetMouseScrollDelta();
    if (scroll == Vector2(0.0f, 0.0f))
        return;
    const Vector2 position = Input::GetMousePosition();
    PointerEventData data;
    data.position = data.pressPosition = position;
    data.scrollDelta = scroll;
    PointerEvents::Scroll(HandlerAtOrAbove<IScrollHandler>(UIRaycast::Hit(position)), data);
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
    DeliverClick(ClickableAtOrAbove(hit), kind);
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
