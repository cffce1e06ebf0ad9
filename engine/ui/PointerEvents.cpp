/*
 * Sends a pointer event to the handlers on one object and counts how many got it. Each public call
 * picks a handler interface and the method to call on it, and `Deliver` does the shared work in
 * two passes: it collects the behaviours that implement the interface, then calls those that are
 * still alive and enabled.
 */
#include "engine/ui/PointerEvents.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine
{
namespace
{
template <class Handler, class Call>
int Deliver(GameObject* target, Call call)
{
    if (!target || !target->GetActiveInHierarchy())
        return 0;
    // Handles taken first: a handler may add, remove or destroy components of the object.
    std::vector<Ref<Behaviour>> receivers;
    for (int i = 0; i < target->GetComponentCount(); ++i)
    {
        // The handler interfaces do not derive from `Behaviour`, so a second cast across the
        // object finds them.
        auto* behaviour = dynamic_cast<Behaviour*>(target->GetComponentAt(i));
        if (behaviour && dynamic_cast<Handler*>(behaviour))
            receivers.emplace_back(behaviour);
    }
    int delivered = 0;
    for (const Ref<Behaviour>& receiver : receivers)
    {
        // Checked at delivery, not at collection: if the first of three receivers disables the
        // second, the third is still called and the result is 2. A component added meanwhile is
        // not in the list and misses this event.
        Behaviour* behaviour = receiver.Get();
        if (!behaviour || !behaviour->IsActiveAndEnabled())
            continue;
        call(*dynamic_cast<Handler*>(behaviour));
        ++delivered;
    }
    return delivered;
}
}  // namespace

int PointerEvents::PointerDown(GameObject* target, const PointerEventData& eventData)
{
    return Deliver<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

int PointerEvents::PointerUp(GameObject* target, const PointerEventData& eventData)
{
    return Deliver<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

int PointerEvents::PointerClick(GameObject* target, const PointerEventData& eventData)
{
    return Deliver<IPointerClickHandler>(target,
                                         [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

int PointerEvents::BeginDrag(GameObject* target, const PointerEventData& eventData)
{
    return Deliver<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

// The event is not const here, because a handler may clear its `pointerDrag` for the caller to
// see.
int PointerEvents::Drag(GameObject* target, PointerEventData& eventData)
{
    return Deliver<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(eventData); });
}

int PointerEvents::EndDrag(GameObject* target, const PointerEventData& eventData)
{
    return Deliver<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

int PointerEvents::Scroll(GameObject* target, const PointerEventData& eventData)
{
    return Deliver<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(eventData); });
}

}  // namespace engine
