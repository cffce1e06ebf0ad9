#pragma once

#include <string>
#include <vector>

#include "audio/SoundGroupLoadedReceiver.h"
#include "engine/core/Ref.h"

namespace engine
{
class SoundGroupVariation;
}

namespace holms
{
/// Shifts the pitch of some sound groups for one scene, by semitones, linearly (one semitone adds 1/12
/// to the pitch): applied when the scene's sound content has loaded, taken back when destroyed, never
/// stacked.
class ModifyPitch : public SoundGroupLoadedReceiver
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Takes back any change, then raises every voice of each group by `semiToneChange` / 12.
    void ApplyPitchChange();
    /// Gives each voice changed back its own pitch from before; nothing while the application shuts
    /// down or when nothing is applied.
    void RemovePitchChange();

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
        v("soundsToModify", soundsToModify);
        v("semiToneChange", semiToneChange);
    }

    static constexpr float SEMITONE = 1.0f / 12.0f;

    bool pitchApplied = false;
    float pitchChangeApplied = 0.0f;
    std::vector<std::string> soundsToModify;
    float semiToneChange = 0.0f;

protected:
    void OnSoundGroupLoaded() override;

private:
    struct ChangedVoice
    {
        engine::Ref<engine::SoundGroupVariation> voice;
        float pitchBefore = 1.0f;
    };
    std::vector<ChangedVoice> changed;
};

}  // namespace holms
