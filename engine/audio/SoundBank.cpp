/*
 * Keeps one process-wide record of sound groups, playlists, controllers, custom events and a voice
 * log, and serves the static calls from it. Scene objects are held through Ref handles, so lookups
 * skip those that have died and registration calls prune them. Play calls fill in a start
 * description and pass it to one shared helper that finds a free voice and begins it; stop, pause
 * and fade calls go through another that visits the playing voices. Groups and controllers must be
 * registered before they can be found by name.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ICustomEventReceiver.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogFormat.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
// Both handles are Refs, so an entry whose object is destroyed reads as null instead of dangling;
// such entries stay in the list until RemoveCustomEventReceiver next sweeps it.
struct Receiver
{
    Ref<ICustomEventReceiver> receiver;
    Ref<Transform> transform;
};

struct BankState
{
    std::vector<Ref<SoundGroup>> groups;
    std::vector<Playlist> playlists;
    std::vector<Ref<PlaylistController>> controllers;
    std::vector<std::string> customEvents;
    std::vector<Receiver> receivers;
    std::vector<VoiceLogEntry> voiceLog;
    bool mixerMuted = false;
    bool appIsShuttingDown = false;
};

BankState& Bank()
{
    // Built on first use and never deleted, so it is still usable by objects torn down during
    // program exit. The reset hook is added once, with the state, and assigns a fresh value in
    // place, so the address stays the same across resets.
    static BankState* state = []
    {
        auto* created = new BankState;
        Engine::AddResetHook([created] { *created = BankState(); });
        return created;
    }();
    return *state;
}

template <class T>
void DropDead(std::vector<Ref<T>>& list)
{
    std::erase_if(list, [](const Ref<T>& item) { return !item; });
}

// Picks the first voice in group order that passes every test; an empty variation name accepts any
// voice. With three voices, the first playing and the second on an inactive object, the third is
// returned. Several voices may share a name, in which case a named request can still fall through
// to a later one. Null covers both an unknown group and a group with nothing free.
SoundGroupVariation* FreeVoice(const std::string& group, const std::string& variationName)
{
    SoundGroup* found = SoundBank::GrabGroup(group);
    if (!found)
        return nullptr;
    for (SoundGroupVariation* voice : found->GetVariations())
    {
        if (!variationName.empty() && voice->GetName() != variationName)
            continue;
        if (!voice->IsPlaying() && voice->VarAudio() && voice->GetGameObject()->GetActiveInHierarchy())
            return voice;
    }
    return nullptr;
}

std::optional<PlaySoundResult> Play(const std::string& group, const std::string& variationName,
                                    SoundGroupVariation::Start start, const std::optional<float>& pitch)
{
    SoundGroupVariation* voice = FreeVoice(group, variationName);
    if (!voice)
        return std::nullopt;
    // Points into the caller's optional, which lives only until the public play call returns, so
    // Begin must use the value before it returns and not keep the pointer. Null stands for no
    // override.
    start.pitch = pitch ? &*pitch : nullptr;
    voice->Begin(start);
    return PlaySoundResult{true, Ref<SoundGroupVariation>(voice)};
}

// Runs the action on each playing voice of the group; idle voices are passed over. A null onlyFor
// means no filter, so the calls that act for one transform must reject null themselves, or they
// would reach the whole group.
template <class Action>
void ForVoices(const std::string& group, Transform* onlyFor, Action action)
{
    SoundGroup* found = SoundBank::GrabGroup(group);
    if (!found)
        return;
    for (SoundGroupVariation* voice : found->GetVariations())
    {
        if (onlyFor && voice->GetPlayedFor() != onlyFor)
            continue;
        if (voice->IsPlaying())
            action(*voice);
    }
}
}  // namespace

SoundGroup* SoundBank::CreateSoundGroup(const std::string& groupName,
                                        const std::vector<SoundVariationSettings>& voices)
{
    // The name is not checked against existing groups. If two live groups share one, GrabGroup
    // returns whichever registered first.
    GameObject* object = GameObject::Create(groupName);
    for (const SoundVariationSettings& settings : voices)
    {
        GameObject* child = GameObject::Create(settings.name, object->GetTransform());
        auto* source = child->AddComponent<AudioSource>();
        source->SetClip(settings.clip);
        // The pitch goes to both the source and the voice, which keeps its own configured value.
        // ChangeVariationPitch updates the same pair.
        source->SetPitch(settings.pitch);
        auto* voice = child->AddComponent<SoundGroupVariation>();
        voice->SetOriginalPitch(settings.pitch);
        voice->volume = settings.volume;
    }
    // Added last, when all the child voices are already in place.
    return object->AddComponent<SoundGroup>();
}

bool SoundBank::SoundGroupExists(const std::string& groupName)
{
    return GrabGroup(groupName) != nullptr;
}

SoundGroup* SoundBank::GrabGroup(const std::string& groupName)
{
    for (const Ref<SoundGroup>& group : Bank().groups)
    {
        // A destroyed group can still have an entry here, so the handle is resolved before its
        // name is read.
        SoundGroup* live = group.Get();
        if (live && live->GetName() == groupName)
            return live;
    }
    return nullptr;
}

std::vector<std::string> SoundBank::RuntimeSoundGroupNames()
{
    std::vector<std::string> names;
    for (const Ref<SoundGroup>& group : Bank().groups)
    {
        if (const SoundGroup* live = group.Get())
            names.push_back(live->GetName());
    }
    return names;
}

void SoundBank::RegisterGroup(SoundGroup* group)
{
    auto& groups = Bank().groups;
    // Pruning on each registration keeps dead handles from piling up. The search after it makes a
    // second registration of the same group do nothing, so no group is visited or named twice.
    DropDead(groups);
    if (group && std::find(groups.begin(), groups.end(), group) == groups.end())
        groups.emplace_back(group);
}

void SoundBank::UnregisterGroup(SoundGroup* group)
{
    // Also sweeps out entries whose object has already gone, whichever group was passed.
    std::erase_if(Bank().groups, [group](const Ref<SoundGroup>& item) { return !item || item == group; });
}

void SoundBank::PlaySoundAndForget(const std::string& group, float volumePercentage,
                                   std::optional<float> pitch, float delaySoundTime,
                                   const std::string& variationName)
{
    PlaySound(group, volumePercentage, pitch, delaySoundTime, variationName);
}

std::optional<PlaySoundResult> SoundBank::PlaySound(const std::string& group, float volumePercentage,
                                                    std::optional<float> pitch, float delaySoundTime,
                                                    const std::string& variationName)
{
    SoundGroupVariation::Start start;
    start.volume = volumePercentage;
    start.delay = delaySoundTime;
    return Play(group, variationName, start, pitch);
}

std::optional<PlaySoundResult> SoundBank::PlaySound3DAtTransform(
    const std::string& group, Transform* sourceTrans, float volumePercentage, std::optional<float> pitch,
    float delaySoundTime, const std::string& variationName)
{
    SoundGroupVariation::Start start;
    start.volume = volumePercentage;
    start.delay = delaySoundTime;
    start.is3D = true;
    // Records whom the sound is for, which is what the calls ending in OfTransform match on when
    // they pick voices.
    start.playedFor = sourceTrans;
    return Play(group, variationName, start, pitch);
}

void SoundBank::PlaySound3DAtTransformAndForget(const std::string& group, Transform* sourceTrans,
                                                float volumePercentage, std::optional<float> pitch,
                                                float delaySoundTime, const std::string& variationName)
{
    PlaySound3DAtTransform(group, sourceTrans, volumePercentage, pitch, delaySoundTime, variationName);
}

std::optional<PlaySoundResult> SoundBank::PlaySound3DFollowTransform(
    const std::string& group, Transform* sourceTrans, float volumePercentage, std::optional<float> pitch,
    float delaySoundTime, const std::string& variationName)
{
    SoundGroupVariation::Start start;
    start.volume = volumePercentage;
    start.delay = delaySoundTime;
    start.is3D = true;
    start.playedFor = sourceTrans;
    // The one difference from PlaySound3DAtTransform: the voice keeps tracking the transform
    // instead of staying where it started.
    start.follow = true;
    return Play(group, variationName, start, pitch);
}

std::optional<PlaySoundResult> SoundBank::PlaySound3DAtVector3(
    const std::string& group, const Vector3& position, float volumePercentage, std::optional<float> pitch,
    float delaySoundTime, const std::string& variationName)
{
    SoundGroupVariation::Start start;
    start.volume = volumePercentage;
    start.delay = delaySoundTime;
    start.is3D = true;
    // Places the sound by a fixed point, with no transform given for it.
    start.position = position;
    return Play(group, variationName, start, pitch);
}

void SoundBank::PlaySound3DAtVector3AndForget(const std::string& group, const Vector3& position,
                                              float volumePercentage, std::optional<float> pitch,
                                              float delaySoundTime, const std::string& variationName)
{
    PlaySound3DAtVector3(group, position, volumePercentage, pitch, delaySoundTime, variationName);
}

void SoundBank::StopAllOfSound(const std::string& group)
{
    ForVoices(group, nullptr, [](SoundGroupVariation& voice) { voice.Stop(); });
}

void SoundBank::PauseSoundGroup(const std::string& group)
{
    ForVoices(group, nullptr, [](SoundGroupVariation& voice) { voice.Pause(); });
}

void SoundBank::UnpauseSoundGroup(const std::string& group)
{
    ForVoices(group, nullptr, [](SoundGroupVariation& voice) { voice.Unpause(); });
}

void SoundBank::FadeOutAllOfSound(const std::string& group, float fadeTime)
{
    ForVoices(group, nullptr, [fadeTime](SoundGroupVariation& voice) { voice.FadeOut(fadeTime); });
}

void SoundBank::StopSoundGroupOfTransform(Transform* sourceTrans, const std::string& group)
{
    // Without this check a null transform would turn into "no filter" in ForVoices and stop every
    // playing voice of the group. The pause and fade versions below guard against the same thing.
    if (sourceTrans)
        ForVoices(group, sourceTrans, [](SoundGroupVariation& voice) { voice.Stop(); });
}

void SoundBank::PauseSoundGroupOfTransform(Transform* sourceTrans, const std::string& group)
{
    if (sourceTrans)
        ForVoices(group, sourceTrans, [](SoundGroupVariation& voice) { voice.Pause(); });
}

void SoundBank::FadeOutSoundGroupOfTransform(Transform* sourceTrans, const std::string& group, float fadeTime)
{
    if (sourceTrans)
        ForVoices(group, sourceTrans, [fadeTime](SoundGroupVariation& voice) { voice.FadeOut(fadeTime); });
}

void SoundBank::ChangeVariationPitch(const std::string& group, float pitch)
{
    SoundGroup* found = GrabGroup(group);
    if (!found)
        return;
    // Walks the group directly because ForVoices would skip idle voices, and those need the new
    // pitch as well. A voice without an audio source still has its configured pitch updated.
    for (SoundGroupVariation* voice : found->GetVariations())
    {
        voice->SetOriginalPitch(pitch);
        if (AudioSource* source = voice->VarAudio())
            source->SetPitch(pitch);
    }
}

bool SoundBank::GetMixerMuted()
{
    return Bank().mixerMuted;
}

void SoundBank::SetMixerMuted(bool muted)
{
    BankState& bank = Bank();
    // Stored before the voices are refreshed, so one that asks GetMixerMuted while reapplying its
    // volume sees the new setting.
    bank.mixerMuted = muted;
    for (const Ref<SoundGroup>& group : bank.groups)
    {
        if (SoundGroup* live = group.Get())
        {
            for (SoundGroupVariation* voice : live->GetVariations())
                voice->ApplyVolume();
        }
    }
}

bool SoundBank::AppIsShuttingDown()
{
    return Bank().appIsShuttingDown;
}

void SoundBank::SetAppIsShuttingDown(bool value)
{
    Bank().appIsShuttingDown = value;
}

void SoundBank::CreatePlaylist(const Playlist& playlist)
{
    for (Playlist& existing : Bank().playlists)
    {
        if (existing.playlistName == playlist.playlistName)
        {
            // Overwriting in place keeps the playlist's position and address. Controllers look
            // their playlist up by name, so one already using it reads the new contents on its
            // next lookup.
            existing = playlist;
            return;
        }
    }
    // May move the whole list in memory, which is why pointers from GrabPlaylist must not be kept
    // across this call.
    Bank().playlists.push_back(playlist);
}

Playlist* SoundBank::GrabPlaylist(const std::string& playlistName, bool logErrorIfNotFound)
{
    for (Playlist& playlist : Bank().playlists)
    {
        if (playlist.playlistName == playlistName)
            return &playlist;
    }
    if (logErrorIfNotFound)
        LogWarningFormat("Could not find playlist '{0}'", playlistName);
    return nullptr;
}

PlaylistController* SoundBank::CreatePlaylistController(const std::string& controllerName)
{
    // The controller takes its name from the object created here; it becomes findable once its
    // Awake has registered it.
    return GameObject::Create(controllerName)->AddComponent<PlaylistController>();
}

void SoundBank::RegisterPlaylistController(PlaylistController* controller)
{
    auto& controllers = Bank().controllers;
    // Same scheme as RegisterGroup: prune, then add only if non-null and not yet listed.
    DropDead(controllers);
    if (controller && std::find(controllers.begin(), controllers.end(), controller) == controllers.end())
        controllers.emplace_back(controller);
}

void SoundBank::UnregisterPlaylistController(PlaylistController* controller)
{
    std::erase_if(Bank().controllers,
                  [controller](const Ref<PlaylistController>& item) { return !item || item == controller; });
}

PlaylistController* SoundBank::FindPlaylistController(const std::string& controllerName)
{
    for (const Ref<PlaylistController>& controller : Bank().controllers)
    {
        PlaylistController* live = controller.Get();
        if (live && live->GetName() == controllerName)
            return live;
    }
    return nullptr;
}

void SoundBank::ChangePlaylistByName(const std::string& playlistControllerName,
                                     const std::string& playlistName, bool playFirstClip)
{
    PlaylistController* controller = FindPlaylistController(playlistControllerName);
    if (!controller)
    {
        LogWarningFormat("No playlist controller named '{0}'", playlistControllerName);
        return;
    }
    controller->ChangePlaylist(playlistName, playFirstClip);
}

void SoundBank::CreateCustomEvent(const std::string& eventName)
{
    // Defining an event again is harmless and leaves a single entry.
    if (!CustomEventExists(eventName))
        Bank().customEvents.push_back(eventName);
}

bool SoundBank::CustomEventExists(const std::string& eventName)
{
    const auto& events = Bank().customEvents;
    return std::find(events.begin(), events.end(), eventName) != events.end();
}

void SoundBank::AddCustomEventReceiver(ICustomEventReceiver* receiver, Transform* receiverTrans)
{
    // A repeated call changes nothing, so the transform given at the first registration stays.
    if (!receiver || HasCustomEventReceiver(receiver))
        return;
    Ref<ICustomEventReceiver> handle(receiver);
    // The handle comes out empty when the interface is implemented by something that is not an
    // engine object. Such a receiver could not be seen to die, so it is refused with a warning.
    if (!handle)
    {
        engine::LogWarning("A custom-event receiver must be an engine object");
        return;
    }
    Bank().receivers.push_back({handle, Ref<Transform>(receiverTrans)});
}

void SoundBank::RemoveCustomEventReceiver(ICustomEventReceiver* receiver)
{
    std::erase_if(Bank().receivers,
                  [receiver](const Receiver& item) { return !item.receiver || item.receiver == receiver; });
}

bool SoundBank::HasCustomEventReceiver(const ICustomEventReceiver* receiver)
{
    const auto& receivers = Bank().receivers;
    // Both callers here rule out null first, since the handle of a dead entry also gives null and
    // would compare equal to it.
    return std::any_of(receivers.begin(), receivers.end(),
                       [receiver](const Receiver& item) { return item.receiver.Get() == receiver; });
}

void SoundBank::CheckReceiversForIllegalEvents()
{
    // Iterates over a copy, so a receiver that registers or unregisters during its check cannot
    // invalidate the loop.
    const std::vector<Receiver> receivers = Bank().receivers;
    for (const Receiver& item : receivers)
    {
        if (ICustomEventReceiver* live = item.receiver.Get())
            live->CheckForIllegalCustomEvents();
    }
}

void SoundBank::FireCustomEvent(const std::string& eventName, Transform* originObject)
{
    if (!CustomEventExists(eventName))
    {
        LogWarningFormat("Custom event '{0}' is not defined", eventName);
        return;
    }
    // Taken once before delivery, so all receivers get the same point even if one of them moves
    // the origin object.
    const Vector3 origin = originObject ? originObject->GetPosition() : Vector3(0.0f, 0.0f, 0.0f);
    // A receiver may register or unregister others while it receives: walk a copy.
    const std::vector<Receiver> receivers = Bank().receivers;
    for (const Receiver& item : receivers)
    {
        ICustomEventReceiver* live = item.receiver.Get();
        // Checks the current list again because the copy may be out of date: if A unregisters B
        // while receiving, B is still in the copy but gets nothing. A receiver added during
        // delivery is not in the copy and waits for the next firing.
        if (live && HasCustomEventReceiver(live) && live->SubscribesToEvent(eventName))
            live->ReceiveEvent(eventName, origin);
    }
}

void SoundBank::LogWarning(const std::string& text)
{
    // The namespace qualifier is needed: a plain LogWarning here would resolve to this member and
    // call itself without end.
    engine::LogWarning(text);
}

const std::vector<VoiceLogEntry>& SoundBank::GetVoiceLog()
{
    // Refers to the live log, so a later RecordVoice can move its entries; copy those that must
    // outlast the next voice start or end.
    return Bank().voiceLog;
}

void SoundBank::RecordVoice(const SoundGroupVariation& voice, bool started)
{
    VoiceLogEntry entry;
    entry.frame = Time::GetFrameCount();
    entry.time = Time::GetTimeAsDouble();
    entry.started = started;
    // The group name is taken from the parent object, matching the layout CreateSoundGroup builds.
    // A voice with no parent is logged with an empty group.
    const Transform* parent = voice.GetTransform()->GetParent();
    entry.group = parent ? parent->GetName() : std::string();
    entry.variation = voice.GetName();
    entry.volume = voice.GetPlayVolume();
    // Entries are only ever appended, in call order, and the log grows until the engine reset
    // replaces the whole state.
    Bank().voiceLog.push_back(std::move(entry));
}

}  // namespace engine
