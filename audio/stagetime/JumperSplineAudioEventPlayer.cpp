/*
 * Keeps one range player each for the turn, jump and landing events, and moves their time ranges
 * when a watched hold changes length. Awake creates the players; Start then subscribes to the hold
 * toggle and to the jumper's visibility, which switches the players on and off. The range lists
 * here are the master data: they are shifted in place and handed to the players again through
 * AssignAll. appliedDelta records the hold length the lists already include.
 */
#include "audio/stagetime/JumperSplineAudioEventPlayer.h"

#include "engine/core/GameObject.h"
#include "flow/levels/EnableSceneObjectInAct.h"

namespace holms
{
void JumperSplineAudioEventPlayer::Awake()
{
    AssignAll();
    appliedDelta = 0.0f;
}

void JumperSplineAudioEventPlayer::AssignAll()
{
    AssignRangesToPlayer(turnRangePlayer, turn.Get(), "Turn Range Player", turnRanges);
    AssignRangesToPlayer(jumpRangePlayer, jump.Get(), "Pre Launch Range Player", jumpRanges);
    AssignRangesToPlayer(landRangePlayer, land.Get(), "Post Landing Range Player", landRanges);
}

void JumperSplineAudioEventPlayer::AssignRangesToPlayer(
    engine::Ref<StageTimeAudioEventRangePlayer>& rangePlayer, StageTimeAudioEvent* audioEvent,
    const std::string& playerName, const std::vector<FloatRange>& ranges)
{
    // Without an event no player is made, so its handle stays empty and later steps skip it.
    if (!audioEvent)
        return;
    // The object and its components are made once. Later calls reuse the player and refresh only
    // its ranges and event, so the time type and acts stay as they were at creation.
    if (!rangePlayer)
    {
        engine::GameObject* object = engine::GameObject::Create(playerName, GetTransform());
        auto* player = object->AddComponent<StageTimeAudioEventRangePlayer>();
        if (const StageTimeObjectController* controller = jumper.Get())
            player->timeType = controller->GetTimeType();
        auto* inAct = object->AddComponent<EnableSceneObjectInAct>();
        inAct->actsEnabledIn = actsEnabledIn;
        inAct->target.Reset(audioEvent);
        rangePlayer.Reset(player);
    }
    StageTimeAudioEventRangePlayer* player = rangePlayer.Get();
    player->playRanges = ranges;
    player->audioEvent.Reset(audioEvent);
}

void JumperSplineAudioEventPlayer::AddSeconds(std::vector<FloatRange>& ranges, float seconds)
{
    for (FloatRange& range : ranges)
    {
        range.from += seconds;
        range.to += seconds;
    }
}

void JumperSplineAudioEventPlayer::Start()
{
    if (StageTimeHoldToggle* toggle = watchHoldToggle.Get())
    {
        // The stored ranges are taken to include the hold's present length already, so it is
        // recorded without shifting them, and the first change moves them by the difference alone.
        appliedDelta = toggle->GetCurrentDuration();
        toggle->OnModifiedStageTimeHold.Add(this, &JumperSplineAudioEventPlayer::OnModifiedStageTimeHold);
    }
    if (!jumperHiding)
    {
        if (const StageTimeObjectController* controller = jumper.Get())
            jumperHiding.Reset(controller->GetComponentInChildren<ToggleRendererVisibility>(true));
    }
    if (ToggleRendererVisibility* hiding = jumperHiding.Get())
    {
        hiding->OnActivated.Add(this, &JumperSplineAudioEventPlayer::ApplyVisibility);
        hiding->OnDeactivated.Add(this, &JumperSplineAudioEventPlayer::ApplyVisibility);
        // The events report only changes, so the present state is applied once by hand. One
        // handler serves both events because it reads the state itself.
        ApplyVisibility();
    }
}

void JumperSplineAudioEventPlayer::OnDestroy()
{
    if (StageTimeHoldToggle* toggle = watchHoldToggle.Get())
        toggle->OnModifiedStageTimeHold.Remove(this, &JumperSplineAudioEventPlayer::OnModifiedStageTimeHold);
    if (ToggleRendererVisibility* hiding = jumperHiding.Get())
    {
        hiding->OnActivated.Remove(this, &JumperSplineAudioEventPlayer::ApplyVisibility);
        hiding->OnDeactivated.Remove(this, &JumperSplineAudioEventPlayer::ApplyVisibility);
    }
}

void JumperSplineAudioEventPlayer::ApplyVisibility()
{
    const ToggleRendererVisibility* hiding = jumperHiding.Get();
    // When sounds should play regardless, or there is nothing to watch, the players' enabled state
    // is left alone.
    if (playSoundsEvenWhenInvisible || !hiding)
        return;
    for (const engine::Ref<StageTimeAudioEventRangePlayer>& handle :
         {turnRangePlayer, jumpRangePlayer, landRangePlayer})
    {
        if (StageTimeAudioEventRangePlayer* player = handle.Get())
            player->SetEnabled(hiding->isActivated());
    }
}

void JumperSplineAudioEventPlayer::OnModifiedStageTimeHold(bool /*infinite*/, float newDuration,
                                                           float /*oldDuration*/)
{
    // Measured from appliedDelta, not from the old duration passed in, so the shift matches what
    // the lists really contain. With 2 applied, a new length of 5 moves a range 10..11 to 13..14;
    // a later length of 1 shifts by -4, to 9..10.
    const float shift = newDuration - appliedDelta;
    AddSeconds(turnRanges, shift);
    AddSeconds(jumpRanges, shift);
    AddSeconds(landRanges, shift);
    appliedDelta = newDuration;
    // Comes after all three shifts, so that the existing players receive the moved ranges.
    AssignAll();
}

}  // namespace holms
