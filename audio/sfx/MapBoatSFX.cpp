/*
 * Drives two voices, standard and fast, by choosing in each Update which one should be heard and
 * moving the volumes at a limited speed. Selection events record the previous and active markers,
 * and flip and arrival events switch `travelling`; Update only reads these. It does nothing until
 * the boat and both markers are set.
 */
#include "audio/sfx/MapBoatSFX.h"

#include <algorithm>
#include <cmath>

#include "camera/followers/SmoothSplineFollowOffset.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "splines/SplineObject.h"

namespace holms
{
namespace
{
// A missing voice counts as volume 0.
float Volume(const HeldVoice& voice)
{
    const engine::SoundGroupVariation* playing =
        voice.HasVoice() ? voice.held->ActingVariation.Get() : nullptr;
    return playing ? playing->GetVolumeFraction() : 0.0f;
}
}  // namespace

void MapBoatSFX::Start()
{
    // Both ranges run from the smaller value.
    moveSoundStandardRange = FloatRange(std::min(moveSoundStandardRange.from, moveSoundStandardRange.to),
                                        std::max(moveSoundStandardRange.from, moveSoundStandardRange.to));
    moveSoundFastRange = FloatRange(std::min(moveSoundFastRange.from, moveSoundFastRange.to),
                                    std::max(moveSoundFastRange.from, moveSoundFastRange.to));
    GameLevelsInputController::OnSelectedNewLevelIndex.Add(this, &MapBoatSFX::OnSelected);
    GameLevelsInputController::OnFlipToNewSequence.Add(this, &MapBoatSFX::OnFlip);
    GameLevelsInputController::OnArrivedAtNewSequence.Add(this, &MapBoatSFX::OnArrived);
}

void MapBoatSFX::OnDestroy()
{
    GameLevelsInputController::OnSelectedNewLevelIndex.Remove(this, &MapBoatSFX::OnSelected);
    GameLevelsInputController::OnFlipToNewSequence.Remove(this, &MapBoatSFX::OnFlip);
    GameLevelsInputController::OnArrivedAtNewSequence.Remove(this, &MapBoatSFX::OnArrived);
}

void MapBoatSFX::OnSelected(HolmReferenceObject*, HolmReferenceObject* selected)
{
    // Must come before `activeHolm` is overwritten. If no marker was active, `previousHolm` stays
    // empty and Update keeps idle until the next selection.
    previousHolm = activeHolm;
    activeHolm.Reset(selected);
}

bool MapBoatSFX::Start(HeldVoice& voice, const std::string& group)
{
    voice.Hold(engine::SoundBank::PlaySound3DFollowTransform(group, boatOffset->GetTransform(), 1.0f));
    // A result without a live voice is dropped, so that IsHeld stays false and a later Update can
    // try again.
    if (!voice.HasVoice())
    {
        voice.held.reset();
        return false;
    }
    voice.SetVolume(0.0f);
    return true;
}

void MapBoatSFX::MoveVolume(HeldVoice& voice, float from, float target, float dt) const
{
    // At the default speed of 2, a frame of 0.02 s moves the volume by at most 0.04, so a full
    // fade takes half a second.
    const float speed = target < from ? volumeDecreaseSpeed : volumeIncreaseSpeed;
    voice.SetVolume(engine::Mathf::MoveTowards(from, target, speed * dt));
}

void MapBoatSFX::FadeTowardsStop(HeldVoice& voice, float dt) const
{
    if (!voice.IsHeld())
        return;
    // A held result whose voice has ended reads as 0 and is therefore released here too, which
    // lets a later Start play anew.
    const float volume = std::clamp(Volume(voice) - dt * volumeDecreaseSpeed, 0.0f, 1.0f);
    if (volume <= 0.0f)
        voice.Stop();
    else
        voice.SetVolume(volume);
}

void MapBoatSFX::Update()
{
    const SmoothSplineFollowOffset* offset = boatOffset.Get();
    const HolmReferenceObject* active = activeHolm.Get();
    if (!offset || !active || !previousHolm)
        return;
    const float dt = engine::Time::GetDeltaTime();
    const MemoryCluster* cluster = active->memory();
    const float p = offset->lastSplinePosition;
    const float z = cluster && cluster->splineZone ? cluster->splineZone->splinePosition().offset() : 0.0f;
    const GameLevelsManager* manager = GameLevelsManager::instance();
    const GameLevelsInputController* controller = manager ? manager->inputController.Get() : nullptr;
    // A custom tween's target replaces the active marker for the offset only; the cluster still
    // comes from the active marker.
    const HolmReferenceObject* heading =
        controller && controller->IsCustomTweening() && controller->GetCustomTweenTarget()
            ? controller->GetCustomTweenTarget()
            : active;
    const float o = heading->splineOffsetForBoat;
    const float c = manager ? manager->GetClusterBoatDistance(cluster) : 0.0f;

    // `c` is both the condition and the target volume: with the default range, 0.5 fades the fast
    // sound towards 0.5, while 0.2 falls through to the standard sound even when travelling.
    if (travelling && c >= moveSoundFastRange.from && c <= moveSoundFastRange.to)
    {
        FadeTowardsStop(moveSoundResult, dt);
        if (!moveFastSoundResult.IsHeld() && !Start(moveFastSoundResult, moveFastSound))
            return;
        MoveVolume(moveFastSoundResult, Volume(moveFastSoundResult), c, dt);
        return;
    }
    const float d = std::fabs(z + o - p);
    if (d < moveSoundStandardRange.from)
    {
        FadeTowardsStop(moveSoundResult, dt);
        FadeTowardsStop(moveFastSoundResult, dt);
        return;
    }
    if (!moveSoundResult.IsHeld() && !Start(moveSoundResult, moveSound))
    {
        FadeTowardsStop(moveFastSoundResult, dt);
        return;
    }
    // Starts from the louder voice, so taking over from a fast sound at 0.6 begins near 0.6 and
    // not at silence.
    const float from =
        std::max(Volume(moveSoundResult), moveFastSoundResult.IsHeld() ? Volume(moveFastSoundResult) : 0.0f);
    const float width = moveSoundStandardRange.to - moveSoundStandardRange.from;
    // With the default range the width is 1.99, so a distance of 1 aims at about 0.5 and 1.99 or
    // more at full volume. An empty range aims at 1 and avoids the division by zero.
    MoveVolume(moveSoundResult, from, std::clamp(width > 0.0f ? d / width : 1.0f, 0.0f, 1.0f), dt);
    FadeTowardsStop(moveFastSoundResult, dt);
}

}  // namespace holms
