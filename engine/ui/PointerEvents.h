#pragma once

#include "engine/ui/PointerHandlers.h"

namespace engine
{
class GameObject;

/// Delivers pointer events to the handlers on one object. The engine does no UI hit testing of its own,
/// so whoever knows which object is under the pointer (the app, a test) sends the events. Only
/// behaviours that are active and enabled receive them, in component order; a handler may change the
/// object's components without upsetting the delivery. Each call returns how many handlers got the
/// event (0 for a null or inactive object).
class PointerEvents
{
public:
    static int PointerDown(GameObject* target, const PointerEventData& eventData);
    static int PointerUp(GameObject* target, const PointerEventData& eventData);
    static int PointerClick(GameObject* target, const PointerEventData& eventData);
    static int BeginDrag(GameObject* target, const PointerEventData& eventData);
    static int Drag(GameObject* target, PointerEventData& eventData);
    static int EndDrag(GameObject* target, const PointerEventData& eventData);
    static int Scroll(GameObject* target, const PointerEventData& eventData);
};

}  // namespace engine
