/*
 * Lets a state wait for a sound bank event by adding a receiver component on entry and removing it
 * on exit.
 */
#include "audio/fsm/OnSoundGroupLoaded.h"

#include "engine/core/GameObject.h"

namespace holms
{
void FsmCustomEventReceiver::OnSoundGroupLoaded()
{
    if (!onReceived)
        return;
    // The call may leave the action's state, which clears `onReceived`: call a copy.
    const std::function<void()> call = onReceived;
    call();
}

void OnSoundGroupLoaded::OnEnter()
{
    engine::GameObject* owner = Owner();
    if (!owner)
        return;
    auto* made = owner->AddComponent<FsmCustomEventReceiver>();
    made->soundGroupLoadedEventName = soundGroupLoadedEventName;
    made->onReceived = [this] { SendEvent(onSoundGroupLoadedEvent); };
    // Registering comes last because it copies the event name.
    made->RegisterReceiver();
    receiver = made;
}

void OnSoundGroupLoaded::OnExit()
{
    if (FsmCustomEventReceiver* made = receiver.Get())
    {
        made->UnregisterReceiver();
        // The callback captures this action, so it is cleared in case the component outlives the
        // Destroy call.
        made->onReceived = nullptr;
        engine::Object::Destroy(made);
    }
    receiver = nullptr;
}

}  // namespace holms
