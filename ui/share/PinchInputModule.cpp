/*
 * Follows two pointers by their ids and reports the start, the zoom steps and the end of a pinch
 * to a handler on the same object. Pointer downs fill the first and then the second finger slot,
 * drags update the positions and the distance, and an up frees its slot and ends the pinch.
 */
#include "ui/share/PinchInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"

namespace holms
{
void PinchInputModule::Awake()
{
    // Held as a component reference, so needsUs can notice that the handler has gone; it casts
    // back to the interface on each use.
    handler.Reset(dynamic_cast<engine::Component*>(GetComponent<IPinchHandler>()));
}

void PinchInputModule::OnPointerDown(const engine::PointerEventData& eventData)
{
    const int before = kountFingersDown++;
    if (before == 0 && currentFirstFinger == -1)
    {
        currentFirstFinger = eventData.pointerId;
        positionFirst = eventData.position;
    }
    else if (currentFirstFinger != -1 && currentSecondFinger == -1 && kountFingersDown == 2)
    {
        currentSecondFinger = eventData.pointerId;
        positionSecond = eventData.position;
        // Sets the starting distance before any zoom is reported. Fingers landing 100 apart and
        // dragged to 130 report 30, not a jump from the previous pinch.
        RefreshDistance();
        pinching = true;
        if (IPinchHandler* target = needsUs())
            target->OnPinchStart();
    }
}

void PinchInputModule::OnPointerUp(const engine::PointerEventData& eventData)
{
    // An up without its down (a pointer that went down before the object was enabled) must not leave
    // the count below zero, or no pinch could ever start again.
    if (kountFingersDown > 0)
        --kountFingersDown;
    if (eventData.pointerId == currentFirstFinger)
    {
        currentFirstFinger = -1;
        StopPinching();
    }
    if (eventData.pointerId == currentSecondFinger)
    {
        currentSecondFinger = -1;
        StopPinching();
    }
}

void PinchInputModule::OnDrag(engine::PointerEventData& eventData)
{
    const int id = eventData.pointerId;
    if (id == currentFirstFinger)
    {
        positionFirst = eventData.position;
        RefreshDistance();
    }
    if (id == currentSecondFinger)
    {
        positionSecond = eventData.position;
        RefreshDistance();
    }
    // A third finger pauses the reports, but the distance is still refreshed above, so no
    // accumulated jump follows when it lifts.
    if (pinching && (id == currentFirstFinger || id == currentSecondFinger) && kountFingersDown == 2)
    {
        if (IPinchHandler* target = needsUs())
            target->OnPinchZoom(delta);
    }
}

void PinchInputModule::RefreshDistance()
{
    const float distance = engine::Distance(positionFirst, positionSecond);
    delta = distance - previousDistance;
    previousDistance = distance;
}

void PinchInputModule::StopPinching()
{
    // Lifting a lone finger also gets here; the guard keeps OnPinchEnd paired with OnPinchStart.
    if (!pinching)
        return;
    pinching = false;
    if (IPinchHandler* target = needsUs())
        target->OnPinchEnd();
}

}  // namespace holms
