/*
 * Resolves a kind of marker to a marker on the overworld map, then either sails to it or copies
 * its level id or arrival time into a graph variable. The actions all go through
 * `MapSelectHolm::GetHolm`, which takes the current selection or a level id from the active save,
 * moves it if asked, and has the map manager find the marker. No result is kept between calls, so
 * each one follows the save and selection as they are then.
 */
#include "flow/fsm/MapActions.h"

#include "engine/core/Ref.h"
#include "flow/GameProgression.h"
#include "flow/Progression.h"
#include "flow/levels/HolmUtils.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
namespace
{
/// The level id a marker kind names; NONE for the selection without one.
HolmID LevelIdOf(MapSelectHolm::HolmType type)
{
    const GameProgression& progress = Progression::activePlayerData().gameProgression;
    switch (type)
    {
        case MapSelectHolm::HolmType::LastPlayed:
            return static_cast<HolmID>(progress.LastLevelPlayed());
        case MapSelectHolm::HolmType::LastDiscovered:
            return static_cast<HolmID>(progress.HighestLevelDiscovered());
        case MapSelectHolm::HolmType::HighestCompleted:
            return static_cast<HolmID>(progress.HighestLevelCompleted());
        case MapSelectHolm::HolmType::HighestUnlocked:
            // The highest unlocked level is not read from the save but derived: it is the one that
            // follows the highest completed level.
            return HolmUtils::GetNextHolm(static_cast<HolmID>(progress.HighestLevelCompleted()));
        case MapSelectHolm::HolmType::Selected:
            break;
    }
    // Reached for `Selected` and for any value outside the enum, since the switch has no default.
    const HolmReferenceObject* selected = GameLevelsManager::GetSelectedHolm();
    return selected ? static_cast<HolmID>(selected->LevelId()) : HolmID::NONE;
}

bool NamesTheSelection(MapSelectHolm::HolmType type)
{
    switch (type)
    {
        case MapSelectHolm::HolmType::LastPlayed:
        case MapSelectHolm::HolmType::LastDiscovered:
        case MapSelectHolm::HolmType::HighestCompleted:
        case MapSelectHolm::HolmType::HighestUnlocked:
            return false;
        case MapSelectHolm::HolmType::Selected:
            break;
    }
    // Any other value, as well as `Selected`.
    return true;
}
}  // namespace

HolmReferenceObject* MapSelectHolm::GetHolm(HolmType type)
{
    return GetHolm(type, 0);
}

HolmReferenceObject* MapSelectHolm::GetHolm(HolmType type, int32_t offset)
{
    const GameLevelsManager* manager = GameLevelsManager::instance();
    if (!manager)
        return nullptr;
    // An unmoved selection is returned directly and may be null. With an offset of 2, the
    // selection's level id is taken instead, moved two places and looked up like the saved ones.
    if (offset == 0 && NamesTheSelection(type))
        return GameLevelsManager::GetSelectedHolm();
    HolmID id = LevelIdOf(type);
    if (offset != 0)
        id = HolmUtils::GetHolmPlusOffset(id, offset);
    return manager->GetHolmWithId(static_cast<int32_t>(id));
}

void MapSelectHolm::Reset()
{
    holm = HolmType::Selected;
}

void MapSelectHolm::OnEnter()
{
    HolmReferenceObject* target = GetHolm(holm, offset.Get(Fsm()));
    const GameLevelsManager* manager = GameLevelsManager::instance();
    GameLevelsInputController* controller = manager ? manager->inputController.Get() : nullptr;
    // Without a marker or controller no journey starts, so the action finishes even when
    // `waitForFinish` is set; otherwise the graph would wait for an arrival it never asked for.
    if (!target || !controller)
    {
        Finish();
        return;
    }
    controller->SelectNewHolm(target, animationCurve.Get(Fsm()), duration);
    // Zero counts as a delay and still schedules the check; only negative values skip it.
    if (discoveredSequenceTriggerDelay >= 0.0f)
    {
        // The delayed call is not cancelled by `OnExit`, so it can run after the state was left.
        // It captures the reference and not `this`, and tests it in case the marker has gone by
        // then.
        const engine::Ref<HolmReferenceObject> marker(target);
        TaskRunner::DoAfterDelay(discoveredSequenceTriggerDelay,
                                 [marker]
                                 {
                                     if (HolmReferenceObject* alive = marker.Get())
                                         alive->CheckToDiscoverLevel();
                                 });
    }
    if (!waitForFinish)
    {
        Finish();
        return;
    }
    // The arrived marker is ignored, so whichever arrival comes next ends the wait.
    arrival = GameLevelsInputController::OnArrivedAtNewSequence.Subscribe([this](HolmReferenceObject*)
                                                                          { Finish(); });
}

void MapSelectHolm::OnExit()
{
    // The callback captures `this`, so it must not outlive the state; without this a later arrival
    // would finish an action that is no longer active.
    arrival.Cancel();
}

template <class Value>
void MapHolmIdGetter<Value>::OnEnter()
{
    // When no marker is found the variable keeps its earlier value.
    if (const HolmReferenceObject* found = MapSelectHolm::GetHolm(holm))
        assignVariable.Set(Fsm(), static_cast<Value>(found->LevelId()));
    if (!everyFrame)
        Finish();
}

// The body of `OnEnter` is visible only in this source file, so each value kind must be
// instantiated here. A further kind needs its own line, or it fails to link.
template class MapHolmIdGetter<HolmID>;
template class MapHolmIdGetter<int32_t>;

void GetMapHolmTime::OnEnter()
{
    // Stored before finishing, so the variable is already set when the graph moves on.
    Store();
    if (!everyFrame)
        Finish();
}

void GetMapHolmTime::OnUpdate()
{
    // The marker is resolved again each time, so a selection that changes meanwhile is followed.
    Store();
}

void GetMapHolmTime::Store()
{
    if (const HolmReferenceObject* found = MapSelectHolm::GetHolm(holm))
        holmTimeVariable.Set(Fsm(), found->arrivalTime());
}

}  // namespace holms
