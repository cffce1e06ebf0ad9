/*
 * Plays some map sounds at once and holds others back. Moving between a snapshot and an ordinary
 * Holm, or entering either, sounds immediately; a plain selection or a flip only raises a flag.
 * The routine begun in Start calls EndOfFrame once per frame, which turns the flags into at most
 * one sound, the flip winning, and clears them.
 */
#include "audio/sfx/MapMenuSFXPlayer.h"

#include "engine/audio/SoundBank.h"
#include "flow/levels/HolmData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MapStateController.h"

namespace holms
{
namespace
{
void Play(const std::string& group)
{
    if (!group.empty())
        engine::SoundBank::PlaySoundAndForget(group, 1.0f);
}

// A null marker counts as no snapshot, so going from a snapshot to nothing plays the navigate-away
// sound.
bool IsSnapshot(const HolmReferenceObject* marker)
{
    return marker && HolmDataUtils::IsSnapshot(marker->holm.Get());
}
}  // namespace

void MapMenuSFXPlayer::Awake()
{
    GameLevelsInputController::OnSelectedNewLevelIndex.Add(this, &MapMenuSFXPlayer::OnSelectionChanged);
    GameLevelsInputController::OnFlipToNewSequence.Add(this, &MapMenuSFXPlayer::OnFlip);
    HolmReferenceObject::OnEnteredHolm.Add(this, &MapMenuSFXPlayer::OnEnteredHolm);
    MapStateController::OnMapIntroWillPlay.Add(this, &MapMenuSFXPlayer::OnMapIntroWillPlay);
}

void MapMenuSFXPlayer::Start()
{
    StartRoutine(EveryEndOfFrame());
}

void MapMenuSFXPlayer::OnDestroy()
{
    GameLevelsInputController::OnSelectedNewLevelIndex.Remove(this, &MapMenuSFXPlayer::OnSelectionChanged);
    GameLevelsInputController::OnFlipToNewSequence.Remove(this, &MapMenuSFXPlayer::OnFlip);
    HolmReferenceObject::OnEnteredHolm.Remove(this, &MapMenuSFXPlayer::OnEnteredHolm);
    MapStateController::OnMapIntroWillPlay.Remove(this, &MapMenuSFXPlayer::OnMapIntroWillPlay);
}

void MapMenuSFXPlayer::OnSelectionChanged(HolmReferenceObject* previous, HolmReferenceObject* selected)
{
    if (previous == selected)
        return;
    // Without a previous marker neither snapshot branch applies, and the selection is treated as a
    // plain one.
    if (previous && IsSnapshot(previous) && !IsSnapshot(selected))
        Play(navigateAwaySnapshot);
    else if (previous && !IsSnapshot(previous) && IsSnapshot(selected))
        Play(navigateSnapshot);
    else
        moveToHolm = true;
}

void MapMenuSFXPlayer::OnEnteredHolm(HolmReferenceObject* marker)
{
    Play(marker && marker->IsSnapshot() ? submitSnapshot : submitHolm);
}

engine::Routine MapMenuSFXPlayer::EveryEndOfFrame()
{
    for (;;)
    {
        co_await engine::WaitForEndOfFrame{};
        EndOfFrame();
    }
}

void MapMenuSFXPlayer::EndOfFrame()
{
    // The first pass plays nothing, yet the flags raised before it are still cleared below.
    if (isFirstFrame)
        isFirstFrame = false;
    else if (moveToSequence)
        Play(navigateSequence);
    else if (moveToHolm)
    {
        // Used up only when a plain selection would have sounded; a flip in the same frame leaves
        // the suppression in place for a later one.
        if (supressSelectionForIntroAnim)
            supressSelectionForIntroAnim = false;
        else
            Play(navigateHolm);
    }
    moveToHolm = false;
    moveToSequence = false;
}

}  // namespace holms
