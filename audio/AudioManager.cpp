/*
 * Gathers the audio decisions of a frame and writes them to one mixer. Requests arrive between
 * frames: volume setters store into the saved preferences, and snapshot requests only change the
 * state of entries in a shared list. Update then advances those entries, packs the live ones into
 * parallel lists for the mixer, and derives the mixer levels again from the preferences. Awake
 * must have made this object the instance before it registers for footsteps, volumes and save
 * data, and the preferences are usable only after the save data has loaded.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/AudioExtensions.h"
#include "audio/AudioUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/Progression.h"
#include "platform/DeviceUtils.h"

namespace holms
{
using State = AudioManager::SnapshotTransition::TransitionState;

namespace
{
// Two passes, so an exact match wins even when a default entry stands earlier in the list. A null
// material goes straight to the default.
template <class Mapping>
const Mapping* FindMapping(const std::vector<Mapping>& mappings, const engine::PhysicMaterial* material)
{
    if (material)
    {
        for (const Mapping& mapping : mappings)
        {
            if (mapping.physicMaterial.Get() == material)
                return &mapping;
        }
    }
    for (const Mapping& mapping : mappings)
    {
        if (!mapping.physicMaterial)
            return &mapping;
    }
    return nullptr;
}
}  // namespace

void AudioManager::SnapshotTransition::TransitionIn(float duration)
{
    // A snapshot that is already in or coming in keeps its running fade; asking for it again
    // neither restarts the clock nor changes the duration.
    if (currentState != State::Off && currentState != State::TransitionOut)
        return;
    transitionTime = 0.0f;
    currentState = State::TransitionIn;
    transitionDuration = duration;
}

void AudioManager::SnapshotTransition::TransitionOut(float duration)
{
    // An entry that is off stays off, and one already going out keeps its first duration, so
    // repeated requests do not prolong a fade.
    if (currentState != State::TransitionIn && currentState != State::On)
        return;
    transitionTime = 0.0f;
    currentState = State::TransitionOut;
    transitionDuration = duration;
}

void AudioManager::SnapshotTransition::Update(float dt)
{
    switch (currentState)
    {
        case State::Off:
            weight = 0.0f;
            break;
        case State::On:
            weight = 1.0f;
            break;
        case State::TransitionIn:
            transitionTime += dt;
            // Half a second into a two-second fade gives 0.25. A duration of zero skips the
            // division and reaches full weight on the first step.
            weight = transitionDuration > 0.0f ? transitionTime / transitionDuration : 1.0f;
            if (transitionDuration <= transitionTime)
                currentState = State::On;
            break;
        case State::TransitionOut:
            transitionTime += dt;
            weight = transitionDuration > 0.0f ? 1.0f - transitionTime / transitionDuration : 0.0f;
            // The last step may carry the weight below zero, but the state turns Off in that same
            // step and the manager leaves Off entries out of the blend.
            if (transitionDuration <= transitionTime)
                currentState = State::Off;
            break;
    }
}

void AudioManager::Awake()
{
    SingletonBehaviour<AudioManager>::Awake();
    // A duplicate that did not become the instance stops here, so it takes over neither the
    // services nor the mixer parameters.
    if (instance() != this)
        return;
    IFootstepSounds::Register(this);
    ISoundVolumes::Register(this);
    if (engine::AudioMixer* mixer = mainMixer.Get())
    {
        mixer->ClearFloat(MusicVolume);
        mixer->ClearFloat(SfxVolume);
    }
    Progression::AddCallbackWhenSaveDataIsReady(this, &AudioManager::OnSaveDataReady);
    // The flag starts as true, so this call brings both the flag and the mixer parameters to off
    // before the first speaker check compares against them.
    EnableEQ(false);
}

void AudioManager::OnDestroy()
{
    Progression::RemoveCallbackWhenSaveDataIsReady(this, &AudioManager::OnSaveDataReady);
    IFootstepSounds::Unregister(this);
    ISoundVolumes::Unregister(this);
    SingletonBehaviour<AudioManager>::OnDestroy();
}

void AudioManager::Update()
{
    eqTestThrottleTimer -= engine::Time::GetDeltaTime();
    // The timer starts at zero, so the first frame with a positive delta checks the speaker at
    // once; after that the check waits for EQ_THROTTLE_TIMER to run out.
    if (eqTestThrottleTimer < 0.0f)
    {
        eqTestThrottleTimer = EQ_THROTTLE_TIMER;
        const bool builtInSpeaker = DeviceUtils::IsUsingBuiltInSpeaker();
        if (builtInSpeaker != EnableEQ())
            EnableEQ(builtInSpeaker);
    }

    const float dt = engine::Time::GetDeltaTime();
    size_t live = 0;
    for (const auto& transition : transitions)
    {
        transition->Update(dt);
        if (transition->currentState != State::Off)
            ++live;
    }
    // Both lists must keep the same length, because a snapshot and its weight are paired by index.
    if (live != snapshots.size() || live != weights.size())
    {
        snapshots.resize(live);
        weights.resize(live);
    }
    size_t slot = 0;
    for (const auto& transition : transitions)
    {
        // Repeats the test of the counting loop with no state change in between, so `slot` stays
        // below `live`.
        if (transition->currentState == State::Off)
            continue;
        snapshots[slot] = transition->snapshot.Get();
        weights[slot] = transition->weight;
        ++slot;
    }
    // The weights already carry the fade, hence a blend time of zero.
    if (engine::AudioMixer* mixer = mainMixer.Get())
        mixer->TransitionToSnapshots(snapshots, weights, 0.0f);

    if (Progression::IsDataLoaded())
    {
        const GamePreferences& preferences = Progression::activePlayerData().gamePreferences;
        BalanceVolumes(preferences.SoundVolume(), preferences.MusicVolume());
    }
}

float AudioManager::masterVolume() const
{
    return AudioExtensions::GetVolume(mainMixer.Get(), MasterVolume);
}

// Once save data is loaded, a level set here lasts only until the next Update, which writes the
// master again from the preferences.
void AudioManager::masterVolume(float value)
{
    AudioExtensions::SetVolume(mainMixer.Get(), MasterVolume, value);
}

// Multiplying by the master undoes the split of BalanceVolumes: a master of 0.8 and a group level
// of 0.5 give back 0.4.
float AudioManager::sfxVolume() const
{
    return AudioExtensions::GetVolume(mainMixer.Get(), SfxVolume) * masterVolume();
}

// Needs loaded player data, since it reads the preferences without checking. The mixer changes at
// once rather than at the next Update.
void AudioManager::sfxVolume(float value)
{
    GamePreferences& preferences = Progression::activePlayerData().gamePreferences;
    BalanceVolumes(value, preferences.MusicVolume());
    preferences.SoundVolume(value);
}

float AudioManager::musicVolume() const
{
    return AudioExtensions::GetVolume(mainMixer.Get(), MusicVolume) * masterVolume();
}

void AudioManager::musicVolume(float value)
{
    GamePreferences& preferences = Progression::activePlayerData().gamePreferences;
    BalanceVolumes(preferences.SoundVolume(), value);
    preferences.MusicVolume(value);
}

bool AudioManager::SFXMuted() const
{
    return engine::SoundBank::GetMixerMuted();
}

void AudioManager::SFXMuted(bool value)
{
    engine::SoundBank::SetMixerMuted(value);
}

void AudioManager::EnableEQ(bool value)
{
    _EQEnabled = value;
    engine::AudioMixer* mixer = mainMixer.Get();
    if (!mixer)
        return;
    const float decibels = AudioUtility::LinearToDecibelsVolume(value ? 1.0f : 0.0f);
    mixer->SetFloat(EQBoostLowRange, decibels);
    mixer->SetFloat(EQDuckHighRange, decibels);
}

// TransitionToSnapshot sends the other entries out, so at most one entry matches.
engine::AudioMixerSnapshot* AudioManager::targetSnapshot() const
{
    for (const auto& transition : transitions)
    {
        if (transition->currentState == State::On || transition->currentState == State::TransitionIn)
            return transition->snapshot.Get();
    }
    return nullptr;
}

float AudioManager::GetVolume(VolumeType type) const
{
    return AudioExtensions::IsSet(type, VolumeType::MUSIC) ? musicVolume() : sfxVolume();
}

void AudioManager::SetVolume(VolumeType type, float value)
{
    // Two separate tests, so `BOTH` runs both setters. The first saves its value before the second
    // reads it: 0.5 for both ends with a master of 0.5 and both groups at 1.
    if (AudioExtensions::IsSet(type, VolumeType::SFX))
        sfxVolume(value);
    if (AudioExtensions::IsSet(type, VolumeType::MUSIC))
        musicVolume(value);
}

bool AudioManager::IsMute(VolumeType type) const
{
    return AudioExtensions::IsSet(type, VolumeType::MUSIC) ? false : SFXMuted();
}

void AudioManager::SetMuted(VolumeType type, bool muted)
{
    if (AudioExtensions::IsSet(type, VolumeType::SFX))
        SFXMuted(muted);
}

void AudioManager::TransitionToSnapshot(engine::AudioMixerSnapshot* snapshot, float duration)
{
    if (!snapshot)
    {
        // A blend entry without a snapshot would reach the mixer every frame; refuse it here.
        engine::LogWarning("AudioManager.TransitionToSnapshot: no snapshot given", this);
        return;
    }
    SnapshotTransition* found = nullptr;
    for (const auto& transition : transitions)
    {
        if (transition->snapshot.Get() == snapshot)
        {
            found = transition.get();
            continue;
        }
        transition->TransitionOut(duration);
    }
    if (!found)
    {
        transitions.push_back(std::make_unique<SnapshotTransition>());
        // The pointer stays good when the list grows, because the list holds owning pointers and
        // not the entries themselves. A new entry starts Off, which TransitionIn accepts.
        found = transitions.back().get();
        found->snapshot.Reset(snapshot);
    }
    found->TransitionIn(duration);
}

const FootstepPhysicsSoundMapping* AudioManager::GetFootstepPhysicsSoundMapping(
    const engine::PhysicMaterial* material) const
{
    return FindMapping(footstepPhysicsSoundMappings, material);
}

const JumpPhysicsSoundMapping* AudioManager::GetJumpPhysicsSoundMapping(
    const engine::PhysicMaterial* material) const
{
    return FindMapping(jumpPhysicsSoundMapping, material);
}

// The louder volume becomes the master and the other its ratio to it: sfx 0.25 and music 0.5 give
// master 0.5, sfx 0.5, music 1. Equal volumes, two zeros included, take the 1.0 branches, so
// non-negative input never divides by zero.
void AudioManager::BalanceVolumes(float sfx, float music)
{
    engine::AudioMixer* mixer = mainMixer.Get();
    AudioExtensions::SetVolume(mixer, MasterVolume, std::max(sfx, music));
    AudioExtensions::SetVolume(mixer, SfxVolume, sfx < music ? sfx / music : 1.0f);
    AudioExtensions::SetVolume(mixer, MusicVolume, sfx > music ? music / sfx : 1.0f);
}

void AudioManager::OnSaveDataReady(PlayerSaveData& data)
{
    sfxVolume(data.gamePreferences.SoundVolume());
    // The getter reads the level back from the mixer, so this has to follow the setter above.
    SFXMuted(engine::Mathf::Approximately(sfxVolume(), 0.0f));
    musicVolume(data.gamePreferences.MusicVolume());
}

}  // namespace holms
