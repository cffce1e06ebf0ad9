#pragma once

#include <string>
#include <vector>

#include "engine/audio/ICustomEventReceiver.h"
#include "engine/core/Behaviour.h"

namespace holms
{
/// A component that learns from the sound bank's custom event `soundGroupLoadedEventName` that its
/// scene's sound groups and playlists have been created: the receiver side of the directors and the
/// pitch shifter. When it registers is the subclass's choice.
class SoundGroupLoadedReceiver : public engine::Behaviour, public engine::ICustomEventReceiver
{
public:
    void CheckForIllegalCustomEvents() override;
    /// Only the awaited event counts; it calls `OnSoundGroupLoaded`.
    void ReceiveEvent(const std::string& customEventName, const engine::Vector3& originPoint) override;
    bool SubscribesToEvent(const std::string& customEventName) override;
    void RegisterReceiver() override;
    void UnregisterReceiver() override;
    std::vector<engine::CustomEventToReceive> GetAllEvents() override;

    /// The sound content's custom event that says its groups and playlists exist; scene data.
    std::string soundGroupLoadedEventName;
    /// Exists only while registered.
    std::vector<engine::CustomEventToReceive> audioEventGroups;

protected:
    virtual void OnSoundGroupLoaded() = 0;
};

}  // namespace holms
