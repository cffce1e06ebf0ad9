#include "input/SingleFingerInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "input/ISingleFingerHandler.h"

namespace holms
{
void SingleFingerInputModule::Awake()
{
    needsUs.Reset(dynamic_cast<engine::Component*>(GetComponent<ISingleFingerHandler>()));
}

ISingleFingerHandler* SingleFingerInputModule::handler() const
{
    return dynamic_cast<ISingleFingerHandler*>(needsUs.Get());
}

void SingleFingerInputModule::OnPointerDown(const engine::PointerEventData& eventData)
{
    // One finger on the screen (or only the mouse) while fingers are still counted: their lifts were
    // missed, so start counting afresh.
    const int touches = engine::Input::GetTouchCount();
    const bool lonePointer = touches == 1 || (touches == 0 && engine::Input::IsMousePresent());
    if (lonePointer && _countFingersDown != 0)
        ResetFingers();
    const bool firstDown = _countFingersDown == 0;
    ++_countFingersDown;
    if (firstDown && _currentSingleFinger == kNoFinger)
    {
        _currentSingleFinger = eventData.pointerId;
        if (ISingleFingerHandler* target = handler())
            target->OnSingleFingerDown(eventData.position);
    }
}

void SingleFingerInputModule::OnPointerUp(const engine::PointerEventData& eventData)
{
    // A lift whose touch-down was never seen (or was reset away) is no finger of ours; counting it
    // would leave the count below zero and no later finger could become the current one.
    if (_countFingersDown == 0)
        return;
    --_countFingersDown;
    if (eventData.pointerId != _currentSingleFinger)
        return;
    _currentSingleFinger = kNoFinger;
    if (ISingleFingerHandler* target = handler())
        target->OnSingleFingerUp(eventData.position);
}

void SingleFingerInputModule::OnDrag(engine::PointerEventData& eventData)
{
    if (eventData.pointerId != _currentSingleFinger || _countFingersDown != 1)
        return;
    if (ISingleFingerHandler* target = handler())
        target->OnSingleFingerDrag(eventData.position, eventData.delta);
}

void SingleFingerInputModule::ResetFingers()
{
    _currentSingleFinger = kNoFinger;
    _countFingersDown = 0;
}

}  // namespace holms
