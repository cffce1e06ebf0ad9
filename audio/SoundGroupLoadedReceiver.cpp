/*
 * Connects a component to one custom event of the sound bank. Registering publishes the awaited
 * name as a list of one, and a received event with that name reaches the subclass through
 * OnSoundGroupLoaded.
 */
#include "audio/SoundGroupLoadedReceiver.h"

#include "engine/audio/SoundBank.h"
#include "engine/text/Format.h"

namespace holms
{
using engine::SoundBank;

// Only warns; registration goes ahead regardless.
void SoundGroupLoadedReceiver::CheckForIllegalCustomEvents()
{
    if (!SoundBank::CustomEventExists(soundGroupLoadedEventName))
    {
        SoundBank::LogWarning(engine::Format(
            "{0} waits for the soundGroupLoaded event '{1}', which the sound bank does not define", GetName(),
            soundGroupLoadedEventName));
    }
}

void SoundGroupLoadedReceiver::ReceiveEvent(const std::string& customEventName,
                                            const engine::Vector3& /*originPoint*/)
{
    if (customEventName == soundGroupLoadedEventName)
        OnSoundGroupLoaded();
}

bool SoundGroupLoadedReceiver::SubscribesToEvent(const std::string& customEventName)
{
    return customEventName == soundGroupLoadedEventName;
}

void SoundGroupLoadedReceiver::RegisterReceiver()
{
    // Copies the name, so it must be set before registering; a later change would not reach this
    // list.
    audioEventGroups = {{soundGroupLoadedEventName}};
    SoundBank::AddCustomEventReceiver(this, GetTransform());
}

void SoundGroupLoadedReceiver::UnregisterReceiver()
{
    SoundBank::RemoveCustomEventReceiver(this);
    audioEventGroups.clear();
}

std::vector<engine::CustomEventToReceive> SoundGroupLoadedReceiver::GetAllEvents()
{
    return audioEventGroups;
}

}  // namespace holms
