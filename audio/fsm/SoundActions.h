#pragma once

#include <optional>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"

// State-machine actions that play sounds, switch playlists and move the audio mix.

namespace engine
{
class AudioMixerSnapshot;
class AudioSource;
}  // namespace engine

namespace holms
{
class LanternSFXPlayer;

/// Plays a sound-bank group, in 2D, following the source, at its transform or at its position.
/// Finishes.
class SoundBankPlaySoundAdvanced : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("sceneObject", sceneObject);
        v("soundGroupName", soundGroupName);
        v("variationName", variationName);
        v("volume", volume);
        v("delaySound", delaySound);
        v("useThisLocation", useThisLocation);
        v("playOnTransform", playOnTransform);
        v("attachToSceneObject", attachToSceneObject);
        v("useFixedPitch", useFixedPitch);
        v("fixedPitch", fixedPitch);
    }

    engine::FsmOwnerDefault sceneObject;
    engine::FsmString soundGroupName;
    engine::FsmString variationName;
    engine::FsmFloat volume{1.0f};
    engine::FsmFloat delaySound{0.0f};
    engine::FsmBool useThisLocation{true};
    engine::FsmBool playOnTransform{true};
    engine::FsmBool attachToSceneObject{false};
    engine::FsmBool useFixedPitch{false};
    engine::FsmFloat fixedPitch{1.0f};

protected:
    /// What the inputs ask for, read once.
    struct Request
    {
        std::string group;
        std::string variation;
        float volume = 1.0f;
        float delay = 0.0f;
        std::optional<float> pitch;
        engine::Transform* source = nullptr;
    };
    Request Read() const;
};

/// As `SoundBankPlaySoundAdvanced`, keeping what it played: sends `finishedEvent` and finishes when
/// the voice stops, or finishes at once when nothing played.
class SoundBankPlaySoundWithEventAdvanced : public SoundBankPlaySoundAdvanced
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        SoundBankPlaySoundAdvanced::Fields(v);
        v("finishedEvent", finishedEvent);
    }

    engine::FsmEvent finishedEvent;

private:
    std::optional<engine::PlaySoundResult> sound;
};

/// Switches a playlist controller to a playlist by name, without starting its first clip. Finishes.
class SoundBankPlaylistChangePlaylist : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("playlistControllerName", playlistControllerName);
        v("playlistName", playlistName);
    }

    std::string playlistControllerName;
    std::string playlistName;
};

/// Blends the audio mix to a snapshot. Finishes.
class TransitionToSnapshot : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("audioSnapshot", audioSnapshot);
        v("transitionTime", transitionTime);
    }

    engine::Ref<engine::AudioMixerSnapshot> audioSnapshot;
    engine::FsmFloat transitionTime;
};

/// On unpause: blends back to the snapshot the mix was heading for on entry, returns the machine to
/// its previous state and finishes.
class GotoPreviousStateWhenUnpaused : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("savedSnapshot", savedSnapshot);
        v("transitionOutTime", transitionOutTime);
    }

    engine::Ref<engine::AudioMixerSnapshot> savedSnapshot;
    float transitionOutTime = 0.0f;

private:
    void OnUnpaused();

    engine::Subscription listening;
};

/// Replaces the lantern sound player's override group names that are given. Finishes.
class OverrideLanternSound : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("lanternSFXPlayer", lanternSFXPlayer);
        v("lanternLitOverride", lanternLitOverride);
        v("lanternLostLightOverride", lanternLostLightOverride);
        v("lanternGotLightOverride", lanternGotLightOverride);
    }

    engine::Ref<LanternSFXPlayer> lanternSFXPlayer;
    engine::FsmString lanternLitOverride = engine::FsmString::None();
    engine::FsmString lanternLostLightOverride = engine::FsmString::None();
    engine::FsmString lanternGotLightOverride = engine::FsmString::None();
};

/// Stores the current level's interaction sound group name. Finishes.
class GetInteractionSound : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("soundName", soundName);
    }

    engine::FsmString soundName = engine::FsmString::None();
};

/// Plays a clip as a one-shot on the object's audio source, or the source's own clip, and sends
/// `finishedEvent` when the source has stopped. Finishes then.
class QZFsmPlayAudioClipAction : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("sceneObject", sceneObject);
        v("volume", volume);
        v("is2D", is2D);
        v("oneShotClip", oneShotClip);
        v("finishedEvent", finishedEvent);
    }

    engine::FsmOwnerDefault sceneObject;
    engine::FsmFloat volume;
    engine::FsmBool is2D;
    /// An audio clip; none plays the source's own clip.
    engine::FsmObject oneShotClip;
    engine::FsmEvent finishedEvent;

    engine::Ref<engine::AudioSource> audio;
};

}  // namespace holms
