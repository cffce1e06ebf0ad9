#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Playlist.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class AudioClip;
class ICustomEventReceiver;
class PlaylistController;
class SoundGroup;
class SoundGroupVariation;
class Transform;

/// What a play call started: the voice, when one took the sound. The bank recycles voices, so the handle
/// reads none once the voice's object is gone and a voice may be playing another start later.
struct PlaySoundResult
{
    bool SoundPlayed = false;
    Ref<SoundGroupVariation> ActingVariation;
};

/// A voice starting or ending, as the sound bank's voice log records it.
struct VoiceLogEntry
{
    /// The engine frame and the game clock's seconds at that moment.
    int frame = 0;
    double time = 0.0;
    /// Started (else ended: stopped, faded out, played to its end, restarted or torn down).
    bool started = false;
    std::string group;
    std::string variation;
    /// The volume it was started with.
    float volume = 0.0f;
};

/// A voice of a group built in code.
struct SoundVariationSettings
{
    std::string name;
    AudioClip* clip = nullptr;
    /// The voice's configured pitch.
    float pitch = 1.0f;
    float volume = 1.0f;
};

/// The sound-bank package stand-in: named sound groups of voices, named playlists and playlist
/// controllers, and custom events with their receivers. Everything it knows is cleared at
/// `Engine::Reset`.
///
/// Play calls take the group's first voice that is not playing (the named one when a variation name is
/// given); an unknown group, an unknown variation or a group whose voices are all busy plays nothing and
/// returns none, silently. A pitch of none keeps the voice's configured pitch.
class SoundBank
{
public:
    // Sound groups.

    /// A new group object at the root of the active scene with one child voice per entry.
    static SoundGroup* CreateSoundGroup(const std::string& groupName,
                                        const std::vector<SoundVariationSettings>& voices);
    static bool SoundGroupExists(const std::string& groupName);
    /// The live group of that name, or null.
    static SoundGroup* GrabGroup(const std::string& groupName);
    /// The names of the live groups, in the order they registered.
    static std::vector<std::string> RuntimeSoundGroupNames();
    /// Sound groups register themselves while awake.
    static void RegisterGroup(SoundGroup* group);
    static void UnregisterGroup(SoundGroup* group);

    // Playing. Volumes are fractions; delays real seconds.

    static void PlaySoundAndForget(const std::string& group, float volumePercentage = 1.0f,
                                   std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f,
                                   const std::string& variationName = {});
    static std::optional<PlaySoundResult> PlaySound(const std::string& group, float volumePercentage = 1.0f,
                                                    std::optional<float> pitch = std::nullopt,
                                                    float delaySoundTime = 0.0f,
                                                    const std::string& variationName = {});
    /// Placed at the transform's position when it starts, then left there.
    static std::optional<PlaySoundResult> PlaySound3DAtTransform(const std::string& group,
                                                                 Transform* sourceTrans,
                                                                 float volumePercentage = 1.0f,
                                                                 std::optional<float> pitch = std::nullopt,
                                                                 float delaySoundTime = 0.0f,
                                                                 const std::string& variationName = {});
    static void PlaySound3DAtTransformAndForget(const std::string& group, Transform* sourceTrans,
                                                float volumePercentage = 1.0f,
                                                std::optional<float> pitch = std::nullopt,
                                                float delaySoundTime = 0.0f,
                                                const std::string& variationName = {});
    /// Follows the transform every frame while it plays.
    static std::optional<PlaySoundResult> PlaySound3DFollowTransform(
        const std::string& group, Transform* sourceTrans, float volumePercentage = 1.0f,
        std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f,
        const std::string& variationName = {});
    static std::optional<PlaySoundResult> PlaySound3DAtVector3(const std::string& group,
                                                               const Vector3& position,
                                                               float volumePercentage = 1.0f,
                                                               std::optional<float> pitch = std::nullopt,
                                                               float delaySoundTime = 0.0f,
                                                               const std::string& variationName = {});
    static void PlaySound3DAtVector3AndForget(const std::string& group, const Vector3& position,
                                              float volumePercentage = 1.0f,
                                              std::optional<float> pitch = std::nullopt,
                                              float delaySoundTime = 0.0f,
                                              const std::string& variationName = {});

    // Whole groups, or a group's voices played for one transform.

    static void StopAllOfSound(const std::string& group);
    static void PauseSoundGroup(const std::string& group);
    static void UnpauseSoundGroup(const std::string& group);
    static void FadeOutAllOfSound(const std::string& group, float fadeTime);
    static void StopSoundGroupOfTransform(Transform* sourceTrans, const std::string& group);
    static void PauseSoundGroupOfTransform(Transform* sourceTrans, const std::string& group);
    static void FadeOutSoundGroupOfTransform(Transform* sourceTrans, const std::string& group,
                                             float fadeTime);
    /// Every voice of the group gets this configured pitch (and plays at it from its next start).
    static void ChangeVariationPitch(const std::string& group, float pitch);

    /// Mutes every sound group (their voices play silent); playlists are not affected.
    static bool GetMixerMuted();
    static void SetMixerMuted(bool muted);

    static bool AppIsShuttingDown();
    static void SetAppIsShuttingDown(bool value);

    // Playlists.

    /// The name that stands for "no playlist".
    static constexpr const char* NoPlaylistName = "[No Playlist]";
    /// Adds the playlist, or replaces the one of the same name.
    static void CreatePlaylist(const Playlist& playlist);
    /// The playlist of that name, valid until playlists are added or cleared; null (with a warning only
    /// when asked) when there is none.
    static Playlist* GrabPlaylist(const std::string& playlistName, bool logErrorIfNotFound = true);
    /// A new playlist controller object of that name at the root of the active scene.
    static PlaylistController* CreatePlaylistController(const std::string& controllerName);
    /// Controllers register themselves while awake.
    static void RegisterPlaylistController(PlaylistController* controller);
    static void UnregisterPlaylistController(PlaylistController* controller);
    static PlaylistController* FindPlaylistController(const std::string& controllerName);
    /// Switches the named controller to the named playlist; a missing controller logs a warning.
    static void ChangePlaylistByName(const std::string& playlistControllerName,
                                     const std::string& playlistName, bool playFirstClip = false);

    // Custom events.

    static void CreateCustomEvent(const std::string& eventName);
    static bool CustomEventExists(const std::string& eventName);
    /// Registers the receiver (an engine object implementing the interface) once; it is dropped when
    /// its object is destroyed.
    static void AddCustomEventReceiver(ICustomEventReceiver* receiver, Transform* receiverTrans);
    static void RemoveCustomEventReceiver(ICustomEventReceiver* receiver);
    static bool HasCustomEventReceiver(const ICustomEventReceiver* receiver);
    /// Asks every live receiver to report the events it waits for that are not defined.
    static void CheckReceiversForIllegalEvents();
    /// Delivers the event, with the origin's position (the origin when none), to every live receiver
    /// that subscribes to it, in registration order. An event that is not defined logs a warning and
    /// reaches nobody.
    static void FireCustomEvent(const std::string& eventName, Transform* originObject);

    /// A warning through the sound bank's log.
    static void LogWarning(const std::string& text);

    // The voice log: every voice started and ended since the last reset, in order, for tests and for the
    // game's audio log.

    static const std::vector<VoiceLogEntry>& GetVoiceLog();
    /// Voices record themselves.
    static void RecordVoice(const SoundGroupVariation& voice, bool started);
};

}  // namespace engine
