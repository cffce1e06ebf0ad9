#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/ICustomEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"

namespace holms
{
/// The sound bank only talks to receivers that are engine objects, and a state-machine action is not
/// one: `OnSoundGroupLoaded` answers through this component, added to its machine's object while its
/// state is active. It waits for exactly one custom event.
class FsmCustomEventReceiver : public engine::Behaviour, public engine::ICustomEventReceiver
{
public:
    void CheckForIllegalCustomEvents() override;
    void ReceiveEvent(const std::string& customEventName, const engine::Vector3& originPoint) override;
    bool SubscribesToEvent(const std::string& customEventName) override;
    void RegisterReceiver() override;
    void UnregisterReceiver() override;
    std::vector<engine::CustomEventToReceive> GetAllEvents() override { return audioEventGroups; }

    std::vector<engine::CustomEventToReceive> audioEventGroups;
    std::function<void()> onReceived;
};

/// Sends `onSoundGroupLoadedEvent` each time the sound bank fires the custom event of that name.
/// Never finishes.
class OnSoundGroupLoaded : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
        v("onSoundGroupLoadedEvent", onSoundGroupLoadedEvent);
    }

    std::string soundGroupLoadedEventName;
    engine::FsmEvent onSoundGroupLoadedEvent;

private:
    engine::Ref<FsmCustomEventReceiver> receiver;
};

}  // namespace holms
