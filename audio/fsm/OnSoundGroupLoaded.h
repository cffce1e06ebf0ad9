#pragma once

#include <functional>
#include <string>

#include "audio/SoundGroupLoadedReceiver.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"

namespace holms
{
/// The sound bank only talks to receivers that are engine objects, and a state-machine action is not
/// one: `OnSoundGroupLoaded` answers through this component, added to its machine's object while its
/// state is active.
class FsmCustomEventReceiver : public SoundGroupLoadedReceiver
{
public:
    std::function<void()> onReceived;

protected:
    void OnSoundGroupLoaded() override;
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
