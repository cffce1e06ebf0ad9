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

/// Tells the controls of the nearest object at or above `hit` that has any that a pointer went down on
/// them (`down`) or let go, so that they show as pressed while it is held.
void HoldControlsAt(GameObject* hit, bool down)
{
    for (Transform* at = hit ? hit->GetTransform() : nullptr; at; at = at->GetParent())
    {
        const std::vector<Selectable*> controls = at->GetGameObject()->GetComponents<Selectable>();
        if (controls.empty())
            continue;
        for (Selectable* control : controls)
            down ? control->OnPointerDown() : control->OnPointerUp();
        return;
    }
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
    const std::span<const Touch> touches = Input::GetTouches();
    for (const Touch& touch : touches)
    {
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A touch the device cancels lets go but presses nothing.
        TrackPointer(touch.fingerId, touch.position, true, lifted, touch.phase == TouchPhase::Ended,
                     PointerKind::Touch);
    }
    // Fingers the device no longer reports (the input was reset) are let go without events.
    std::erase_if(fingers,
                  [touches](const FingerPointer& finger)
                  {
                      return finger.fingerId != kMousePointer &&
                             std::none_of(touches.begin(), touches.end(),
                                          [&finger](const Touch& touch)
                                          { return touch.fingerId == finger.fingerId; });
                  });

    // Touches drive the mouse (button 0 held, position on the first finger), so while they do, the
    // fingers are the pointers and the mouse is not read again: a tap would otherwise click twice. A
    // finger that lifts this frame still counts, and the mouse's button 0 goes up in that same frame.
    if (!touches.empty() && Input::GetSimulateMouseWithTouches())
        return;
    const bool held = Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
    // A release the module did not see (it was off then) presses nothing later.
    if (!held)
        std::erase_if(fingers, [](const FingerPointer& finger) { return finger.fingerId == kMousePointer; });
    TrackPointer(kMousePointer, Input::GetMousePosition(), held, Input::GetMouseButtonUp(0), true,
                 PointerKind::Mouse);
}

void StandaloneInputModule::TrackPointer(int pointerId, Vector2 position, bool down, bool lifted,
                                         bool canClick, PointerKind kind)
{
    auto known =
        std::find_if(fingers.begin(), fingers.end(),
                     [pointerId](const FingerPointer& finger) { return finger.fingerId == pointerId; });
    if (known == fingers.end())
    {
        if (!down)
            return;
        // A pointer that lifts within the frame it came down is still a tap.
        FingerPointer finger;
        finger.fingerId = pointerId;
        finger.pressPosition = finger.lastPosition = position;
        FingerDown(finger);
        fingers.push_back(finger);
        known = fingers.end() - 1;
    }
    else if (position != known->lastPosition)
    {
        FingerMoved(*known, position);
    }
    if (lifted)
    {
        FingerLifted(*known, position, canClick, kind);
        fingers.erase(known);
    }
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
    // The control under the finger shows as pressed while it is held.
    HoldControlsAt(hit, true);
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
    // The handler let the drag go: it gets nothing more of this pointer, and the lift clicks nothing.
    if (!data.pointerDrag)
        finger.dragTarget.Reset();
}

void StandaloneInputModule::FingerLifted(FingerPointer& finger, Vector2 position, bool canClick,
                                         PointerKind kind)
{
    PointerEventData data = FingerEvent(finger.fingerId, position, finger.pressPosition);
    GameObject* hit = finger.hit.Get();
    // The up goes where the down went, wherever the pointer is now: a held control lets go.
    PointerEvents::PointerUp(HandlerAtOrAbove<IPointerUpHandler>(hit), data);
    HoldControlsAt(hit, false);
    if (finger.dragging)
    {
        data.pointerDrag = finger.dragTarget.Get();
        PointerEvents::EndDrag(HandlerAtOrAbove<IEndDragHandler>(finger.dragTarget.Get()), data);
        return;
    }
    if (!hit || !canClick)
        return;
    // A release clicks only what the press went to: a finger slid off a button onto another, or onto
    // nothing, presses neither.
    GameObject* released = UIRaycast::Hit(position);
    if (!released)
        return;
    if (GameObject* handler = HandlerAtOrAbove<IPointerClickHandler>(hit);
        handler && handler == HandlerAtOrAbove<IPointerClickHandler>(released))
        PointerEvents::PointerClick(handler, data);
    if (GameObject* control = ClickableAtOrAbove(hit); control && control == ClickableAtOrAbove(released))
        DeliverClick(control, kind);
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
