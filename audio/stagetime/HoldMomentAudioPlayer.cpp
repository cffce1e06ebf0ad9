/*
 * Listens to the hold-moment events and plays a build-up sound, then a found sound. Both handlers
 * first ask ShouldPlay, so players set up for different kinds of level can hear the same events
 * and only the matching one reacts. The stored build-up result marks that sound as running: hints
 * start it once and then only adjust its volume, and StopBuildUp clears it.
 */
#include "audio/stagetime/HoldMomentAudioPlayer.h"

#include "engine/audio/SoundGroupVariation.h"
#include "flow/GameStateManager.h"
#include "flow/levels/HolmData.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"

namespace holms
{
void HoldMomentAudioPlayer::Awake()
{
    HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Add(this,
                                                              &HoldMomentAudioPlayer::OnHintAmountChanged);
    HoldMomentSplineMarker::OnFoundHoldMoment.Add(this, &HoldMomentAudioPlayer::OnFoundHoldMoment);
}

void HoldMomentAudioPlayer::OnDestroy()
{
    HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Remove(this,
                                                                 &HoldMomentAudioPlayer::OnHintAmountChanged);
    HoldMomentSplineMarker::OnFoundHoldMoment.Remove(this, &HoldMomentAudioPlayer::OnFoundHoldMoment);
}

bool HoldMomentAudioPlayer::ShouldPlay() const
{
    const HolmData* holm = GameStateManager::currentHolm();
    if (!holm)
        return false;
    // The test is "differs" because the flag means ordinary levels: with the flag true, a snapshot
    // gives true != true and stays silent, while an ordinary level gives false != true and plays.
    return HolmDataUtils::IsSnapshot(holm) != holmHoldMoment;
}

std::optional<engine::PlaySoundResult> HoldMomentAudioPlayer::Play(const std::string& group) const
{
    if (engine::Transform* at = position.Get())
        return engine::SoundBank::PlaySound3DAtTransform(group, at, 1.0f);
    return engine::SoundBank::PlaySound(group, 1.0f);
}

void HoldMomentAudioPlayer::StopBuildUp()
{
    if (buildUpSoundResult)
    {
        if (engine::SoundGroupVariation* variation = buildUpSoundResult->ActingVariation.Get())
            variation->Stop();
    }
    buildUpSoundResult.reset();
}

void HoldMomentAudioPlayer::OnHintAmountChanged(float /*hintAmount*/, float progress)
{
    if (!ShouldPlay())
        return;
    // Written as a negated comparison so that a progress that is not a number also stops the
    // build-up instead of reaching the volume.
    if (!(progress > 0.0f))
    {
        StopBuildUp();
        return;
    }
    if (!buildUpSoundResult)
    {
        std::optional<engine::PlaySoundResult> started = Play(buildUpSound);
        // A result that reports nothing played is not stored, so the next hint tries again.
        if (!started || !started->SoundPlayed)
            return;
        buildUpSoundResult = started;
    }
    if (engine::SoundGroupVariation* variation = buildUpSoundResult->ActingVariation.Get())
        variation->AdjustVolume(progress);
}

void HoldMomentAudioPlayer::OnFoundHoldMoment(HoldMomentSplineMarker* /*marker*/)
{
    if (!ShouldPlay())
        return;
    // The build-up ends before the found sound starts; that second result is not kept, so nothing
    // here stops it later.
    StopBuildUp();
    Play(foundSound);
}

}  // namespace holms
