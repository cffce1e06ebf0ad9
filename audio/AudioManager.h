#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/VolumeType.h"
#include "characters/footsteps/FootstepPhysicsSoundMapping.h"
#include "characters/footsteps/IFootstepSounds.h"
#include "characters/footsteps/JumpPhysicsSoundMapping.h"
#include "engine/core/Ref.h"
#include "flow/menus/ISoundVolumes.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace engine
{
class AudioMixer;
class AudioMixerSnapshot;
}  // namespace engine

namespace holms
{
class PlayerSaveData;

/// Where the game's volumes meet the mixer: the two saved player volumes become three mixer levels every
/// frame, sound effects mute through the sound bank, a speaker equaliser follows the built-in speaker,
/// and the snapshots scene state machines ask for are blended by weight. While it is the registered
/// manager it also answers the footsteps' surface sounds and the menus' volumes.
class AudioManager : public SingletonBehaviour<AudioManager>, public IFootstepSounds, public ISoundVolumes
{
public:
    /// The fade of one mixer snapshot, one per snapshot ever asked for.
    class SnapshotTransition
    {
    public:
        enum class TransitionState : int32_t
        {
            Off = 0,
            TransitionIn = 1,
            On = 2,
            TransitionOut = 3,
        };

        /// Only from `Off` or `TransitionOut`.
        void TransitionIn(float duration);
        /// Only from `TransitionIn` or `On`.
        void TransitionOut(float duration);
        /// The frame step, by `dt` seconds.
        void Update(float dt);

        engine::Ref<engine::AudioMixerSnapshot> snapshot;
        float transitionDuration = 0.0f;
        float transitionTime = 0.0f;
        TransitionState currentState = TransitionState::Off;
        float weight = 0.0f;
    };

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Linear level of "MasterVolume".
    float masterVolume() const;
    void masterVolume(float value);
    /// Linear level of "SfxVolume" times the master.
    float sfxVolume() const override;
    /// Balances the mixer with the saved music volume, then saves the value as the sound volume.
    void sfxVolume(float value) override;
    float musicVolume() const override;
    void musicVolume(float value) override;
    /// The sound bank's mute of every sound group; music and ambience playlists are not affected.
    bool SFXMuted() const;
    void SFXMuted(bool value);
    bool EnableEQ() const { return _EQEnabled; }
    /// Both equaliser parameters at 0 dB when on, -80 dB when off.
    void EnableEQ(bool value);
    /// The snapshot of the first transition that is in or coming in; null without one.
    engine::AudioMixerSnapshot* targetSnapshot() const;

    /// `musicVolume` when the `MUSIC` bit is set, else `sfxVolume`.
    float GetVolume(VolumeType type) const;
    /// The sound volume when the `SFX` bit is set, then the music volume when the `MUSIC` bit is set.
    void SetVolume(VolumeType type, float value);
    /// Music cannot be muted.
    bool IsMute(VolumeType type) const;
    void SetMuted(VolumeType type, bool muted);
    /// Blends towards this snapshot alone over `duration` seconds: every other snapshot that is in or
    /// coming in goes out over the same time.
    void TransitionToSnapshot(engine::AudioMixerSnapshot* snapshot, float duration);
    /// The first entry of the material; else the first entry without one (the default); else null. Valid
    /// until the mapping lists change.
    const FootstepPhysicsSoundMapping* GetFootstepPhysicsSoundMapping(
        const engine::PhysicMaterial* material) const override;
    const JumpPhysicsSoundMapping* GetJumpPhysicsSoundMapping(
        const engine::PhysicMaterial* material) const override;

    template <class V>
    void Fields(V& v)
    {
        v("mainMixer", mainMixer);
        v("MusicVolume", MusicVolume);
        v("SfxVolume", SfxVolume);
        v("MasterVolume", MasterVolume);
        v("EQBoostLowRange", EQBoostLowRange);
        v("EQDuckHighRange", EQDuckHighRange);
        v("footstepPhysicsSoundMappings", footstepPhysicsSoundMappings);
        v("jumpPhysicsSoundMapping", jumpPhysicsSoundMapping);
    }

    static constexpr float EQ_THROTTLE_TIMER = 2.0f;

    engine::Ref<engine::AudioMixer> mainMixer;
    std::string MusicVolume = "MusicVolume";
    std::string SfxVolume = "SfxVolume";
    std::string MasterVolume = "MasterVolume";
    std::string EQBoostLowRange = "EQBoostLowRange";
    std::string EQDuckHighRange = "EQDuckHighRange";
    std::vector<FootstepPhysicsSoundMapping> footstepPhysicsSoundMappings;
    std::vector<JumpPhysicsSoundMapping> jumpPhysicsSoundMapping;
    /// Appended, never removed.
    std::vector<std::unique_ptr<SnapshotTransition>> transitions;
    /// Scratch lists of the per-frame blend, resized only when the number of live transitions changes.
    std::vector<engine::AudioMixerSnapshot*> snapshots;
    std::vector<float> weights;
    float eqTestThrottleTimer = 0.0f;

private:
    void BalanceVolumes(float sfx, float music);
    void OnSaveDataReady(PlayerSaveData& data);

    bool _EQEnabled = true;
};
ENUM_NAMES(AudioManager::SnapshotTransition::TransitionState, Off, TransitionIn, On, TransitionOut)

}  // namespace holms
