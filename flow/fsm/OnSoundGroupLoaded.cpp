/*
 * Bridges custom events of the sound bank to a state machine. On entry the action adds a receiver
 * component to its owner, gives it one event name and a callback, and registers it; on exit it
 * undoes this in reverse. The bank calls `ReceiveEvent`, which filters by name and runs the
 * callback that sends the graph's event.
 */
#include "flow/fsm/OnSoundGroupLoaded.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"

namespace holms
{
void FsmCustomEventReceiver::CheckForIllegalCustomEvents()
{
    // Only warns; an undefined name stays in the list.
    for (const engine::CustomEventToReceive& group : audioEventGroups)
    {
        if (!engine::SoundBank::CustomEventExists(group.EventName))
            engine::SoundBank::LogWarning("Transform '" + GetName() +
                                          "' is listening for undefined custom event '" + group.EventName +
                                          "'");
    }
}

void FsmCustomEventReceiver::ReceiveEvent(const std::string& customEventName, const engine::Vector3&)
{
    // The callback is tested as well as the name, since calling an empty `std::function` throws.
    if (!SubscribesToEvent(customEventName) || !onReceived)
        return;
    // The call may leave the action's state, which clears `onReceived`: call a copy.
    const std::function<void()> call = onReceived;
    call();
}

bool FsmCustomEventReceiver::SubscribesToEvent(const std::string& customEventName)
{
    for (const engine::CustomEventToReceive& group : audioEventGroups)
    {
        if (group.EventName == customEventName)
            return true;
    }
    return false;
}

void FsmCustomEventReceiver::RegisterReceiver()
{
    engine::SoundBank::AddCustomEventReceiver(this, GetTransform());
}

void FsmCustomEventReceiver::UnregisterReceiver()
{
    engine::SoundBank::RemoveCustomEventReceiver(this);
}

void OnSoundGroupLoaded::OnEnter()
{
    engine::GameObject* owner = Owner();
    if (!owner)
        return;
    auto* made = owner->AddComponent<FsmCustomEventReceiver>();
    // The name and callback are filled in before registering, so the receiver is complete once the
    // bank knows it.
    made->audioEventGroups = {engine::CustomEventToReceive{soundGroupLoadedEventName}};
    made->onReceived = [this] { SendEvent(onSoundGroupLoadedEvent); };
    made->RegisterReceiver();
    receiver = made;
}

void OnSoundGroupLoaded::OnExit()
{
    if (FsmCustomEventReceiver* made = receiver.Get())
    {
        // Unregistering comes before the destruction, so the bank is not left with a dead
        // receiver. Clearing the callback drops the captured action, so a late call does nothing.
        made->UnregisterReceiver();
        made->onReceived = nullptr;
        made->audioEventGroups.clear();
        engine::Object::Destroy(made);
    }
    receiver = nullptr;
}

}  // namespace holms
