#include "audio/sfx/ModifyPitch.h"

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"

namespace holms
{
void ModifyPitch::OnEnable()
{
    RegisterReceiver();
}

void ModifyPitch::OnDisable()
{
    UnregisterReceiver();
}

void ModifyPitch::OnDestroy()
{
    RemovePitchChange();
}

void ModifyPitch::OnSoundGroupLoaded()
{
    ApplyPitchChange();
}

void ModifyPitch::ApplyPitchChange()
{
    RemovePitchChange();
    pitchChangeApplied = semiToneChange * SEMITONE;
    pitchApplied = true;
    // Each voice keeps its own pitch plus the change: voices of one group may be tuned apart, and
    // giving them all the first voice's pitch would lose that for good.
    for (const std::string& name : soundsToModify)
    {
        const engine::SoundGroup* group = engine::SoundBank::GrabGroup(name);
        if (!group)
            continue;
        for (engine::SoundGroupVariation* voice : group->GetVariations())
        {
            changed.push_back({engine::Ref<engine::SoundGroupVariation>(voice), voice->GetOriginalPitch()});
            voice->SetOriginalPitch(voice->GetOriginalPitch() + pitchChangeApplied);
        }
    }
}

void ModifyPitch::RemovePitchChange()
{
    if (engine::SoundBank::AppIsShuttingDown() || !pitchApplied)
        return;
    for (const ChangedVoice& entry : changed)
    {
        if (engine::SoundGroupVariation* voice = entry.voice.Get())
            voice->SetOriginalPitch(entry.pitchBefore);
    }
    changed.clear();
    pitchApplied = false;
    pitchChangeApplied = 0.0f;
}

}  // namespace holms
