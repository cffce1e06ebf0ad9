/*
 * Ties one level's marker on the map to its selectable, its animator and the player's progression.
 * Awake hooks the marker to its selectable and to events that the markers share, and Start then
 * sets the animator's first state. A selected marker announces itself to the others through
 * OnBecameInteractable, while CheckToDiscoverLevel records progress and raises
 * OnDiscoveredNewLevel, which snapshot markers of the same memory answer. _lastSelected is shared
 * between markers and remembers which one was selected before. OnDestroy detaches the handlers
 * that Awake and Start attached.
 */
#include "flow/map/HolmReferenceObject.h"

#include <string>

#include "engine/content/EnumNames.h"
#include "engine/log/LogFormat.h"
#include "engine/ui/EventSystem.h"
#include "flow/Progression.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmRefUtils.h"
#include "flow/map/MapGameLevelAnimator.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
namespace
{
std::string IdName(int32_t id)
{
    std::string_view name = engine::EnumToName(static_cast<HolmID>(id));
    return name.empty() ? std::to_string(id) : std::string(name);
}
}  // namespace

void HolmReferenceObject::Awake()
{
    _lastSelected.Reset(nullptr);
    if (SelectableInteractiveObject* own = selectable.Get())
    {
        own->OnSelected.Add(this, &HolmReferenceObject::OnSelectableSelected);
        own->OnDeselected.Add(this, &HolmReferenceObject::OnSelectableDeselected);
    }
    OnBecameInteractable.Add(this, &HolmReferenceObject::OnAnyBecameInteractable);
    GameLevelsInputController::OnFlipToNewSequence.Add(this, &HolmReferenceObject::OnJourneyEvent);
    GameLevelsInputController::OnArrivedAtNewSequence.Add(this, &HolmReferenceObject::OnJourneyEvent);
}

void HolmReferenceObject::Start()
{
    // Runs first because Unlocked below reads the interactable state this sets.
    UpdateSelectable();
    MapGameLevelAnimator* anim = holmObject.Get();
    const HolmData* level = holm.Get();
    const bool discovered = (level && Progression::activePlayerData().IsDiscovered(level)) || isComplete();
    if (anim)
    {
        const MemoryCluster* cluster = memory();
        const SelectableInteractiveObject* own = selectable.Get();
        // Naming the base class bypasses any override of IsInteractable in
        // SelectableInteractiveObject, so the animator gets the base answer.
        anim->Unlocked(own && own->engine::Selectable::IsInteractable());
        // A marker with no memory, or whose memory has no predecessor, counts as unlocked.
        anim->MemoryUnlocked(!cluster || !cluster->previousMemory || cluster->previousMemory->IsCompleted());
        const MemorySequenceData* data = level ? level->memory() : nullptr;
        anim->LevelsRemaining(data ? data->CountIncompleteLevels() : 0);
        anim->Discovered(discovered);
    }
    if (IsSnapshot())
    {
        if (anim)
        {
            const MemorySequenceData* data = level ? level->memory() : nullptr;
            anim->SequenceDiscovered(discovered || (data && data->IsDiscovered()));
        }
        OnDiscoveredNewLevel.Add(this, &HolmReferenceObject::OnAnyDiscoveredNewLevel);
        // Tells OnDestroy whether the handler is still attached, since OnAnyDiscoveredNewLevel
        // removes it after its first match.
        subscribedToDiscovery = true;
    }
}

void HolmReferenceObject::Update()
{
    if (MapGameLevelAnimator* anim = holmObject.Get())
    {
        GameLevelsManager* manager = GameLevelsManager::instance();
        anim->DistanceToBoat(manager ? manager->GetClusterDistance(manager->boat.Get(), memory()) : 0.0f);
    }
}

void HolmReferenceObject::OnDestroy()
{
    if (SelectableInteractiveObject* own = selectable.Get())
    {
        own->OnSelected.Remove(this, &HolmReferenceObject::OnSelectableSelected);
        own->OnDeselected.Remove(this, &HolmReferenceObject::OnSelectableDeselected);
    }
    OnBecameInteractable.Remove(this, &HolmReferenceObject::OnAnyBecameInteractable);
    GameLevelsInputController::OnFlipToNewSequence.Remove(this, &HolmReferenceObject::OnJourneyEvent);
    GameLevelsInputController::OnArrivedAtNewSequence.Remove(this, &HolmReferenceObject::OnJourneyEvent);
    if (subscribedToDiscovery)
        OnDiscoveredNewLevel.Remove(this, &HolmReferenceObject::OnAnyDiscoveredNewLevel);
    if (_lastSelected.Get() == this)
        _lastSelected.Reset(nullptr);
}

bool HolmReferenceObject::DoInteract(StageTimeObjectController*)
{
    // The animator is optional: the event is raised and the interaction accepted either way.
    if (MapGameLevelAnimator* anim = holmObject.Get())
        anim->EnterLevel();
    OnEnteredHolm.Raise(this);
    return true;
}

void HolmReferenceObject::Select()
{
    // In the final memory, selecting any marker selects that memory's first marker instead, and
    // the discovery check below then applies to that one.
    HolmReferenceObject* target = this;
    const MemoryCluster* cluster = memory();
    if (cluster && cluster->IsFinalMemory())
        if (HolmReferenceObject* first = cluster->FirstHolm())
            target = first;
    if (SelectableInteractiveObject* own = target->selectable.Get())
        own->Select();
    target->CheckToDiscoverLevel();
}

void HolmReferenceObject::SnapSelect()
{
    if (MapGameLevelAnimator* anim = holmObject.Get())
        anim->SnapSelect();
}

void HolmReferenceObject::Resolve(std::function<void()> callbackWhenFinished)
{
    // Without an animator the callback runs at once, so a caller waiting for it still continues.
    if (MapGameLevelAnimator* anim = holmObject.Get())
        anim->Resolve(std::move(callbackWhenFinished));
    else if (callbackWhenFinished)
        callbackWhenFinished();
}

void HolmReferenceObject::CheckToDiscoverLevel()
{
    GameProgression& progression = Progression::activePlayerData().gameProgression;
    const int32_t discovered = progression.HighestLevelDiscovered();
    const int32_t id = LevelId();
    engine::LogMessageFormat(this, "{0}.CheckToDiscoverLevel({1} < {2})", GetGameObject()->GetName(),
                             IdName(discovered), IdName(id));
    // Discovery is kept as one rising number, so it relies on ids growing in the order levels are
    // discovered: with 7 recorded, id 9 raises it to 9, and id 8 then returns here.
    if (discovered >= id)
        return;
    if (MapGameLevelAnimator* anim = holmObject.Get())
        anim->Discovered(true);
    // The setter raises the progression's data-changed event, which the save follows.
    progression.HighestLevelDiscovered(id);
    // Raised after the new value is stored, so listeners that look at the progression find it
    // there.
    OnDiscoveredNewLevel.Raise(this);
}

HolmReferenceObject* HolmReferenceObject::GetPreviousLevel() const
{
    const MemoryCluster* cluster = memory();
    if (!cluster)
        return nullptr;
    // Within a memory the answer is the marker before this one. The first marker takes the last
    // marker of the nearest earlier memory that has any, so memories without markers are skipped.
    for (size_t i = 0; i < cluster->holms.size(); ++i)
        if (cluster->holms[i].Get() == this)
        {
            if (i > 0)
                return cluster->holms[i - 1].Get();
            break;
        }
    for (const MemoryCluster* previous = cluster->previousMemory.Get(); previous;
         previous = previous->previousMemory.Get())
        if (previous->HasHolms())
            return previous->holms.back().Get();
    return nullptr;
}

void HolmReferenceObject::UpdateSelectable()
{
    SelectableInteractiveObject* own = selectable.Get();
    if (!own)
        return;
    const HolmReferenceObject* previous = GetPreviousLevel();
    // A level opens once the one before it is complete. A completed level stays open whatever its
    // predecessor's state, and the first on the route has no predecessor to wait for.
    own->SetInteractable(isComplete() || !previous || previous->isComplete());
}

bool HolmReferenceObject::isComplete() const
{
    // The level's data decides, not _isComplete, so a marker without a level is never complete.
    const HolmData* level = holm.Get();
    return level && level->IsComplete();
}

void HolmReferenceObject::isComplete(bool value)
{
    _isComplete = value;
    if (HolmData* level = holm.Get())
        level->IsComplete(value);
}

bool HolmReferenceObject::IsSnapshot() const
{
    return HolmDataUtils::IsSnapshot(holm.Get());
}

float HolmReferenceObject::arrivalTime() const
{
    const MemoryCluster* cluster = memory();
    return cluster ? cluster->arrivalTime : 0.0f;
}

int32_t HolmReferenceObject::LevelId() const
{
    const HolmData* level = holm.Get();
    return level ? static_cast<int32_t>(level->holmId) : 0;
}

void HolmReferenceObject::OnSelectableSelected(SelectableInteractiveObject*)
{
    OnBecameInteractable.Raise(this);
    HolmReferenceObject* last = _lastSelected.Get();
    SelectableInteractiveObject* own = selectable.Get();
    SelectableInteractiveObject* previous = HolmRefUtils::GetSelectable(last);
    // A snapshot gets the previously selected marker as its down neighbour, so moving down leads
    // back there. This has to happen before _lastSelected is replaced below. The navigation is
    // changed in a local copy, which must be written back to take effect.
    if (IsSnapshot() && last != this && own && previous && previous != own)
    {
        engine::Navigation navigation = own->GetNavigation();
        navigation.selectOnDown.Reset(previous);
        own->SetNavigation(navigation);
    }
    _lastSelected.Reset(this);
    if (MapGameLevelAnimator* anim = holmObject.Get())
    {
        // With 7 as the highest level discovered, marker 8 gets Discovered but not Selected here.
        if (LevelId() <= Progression::activePlayerData().gameProgression.HighestLevelDiscovered())
            anim->Selected(true);
        anim->Discovered(true);
    }
}

void HolmReferenceObject::OnSelectableDeselected(SelectableInteractiveObject*)
{
    OnBecameUninteractable.Raise(this);
    MapGameLevelAnimator* anim = holmObject.Get();
    if (!anim)
        return;
    anim->Selected(false);
    if (!IsSnapshot())
        return;
    const SelectableInteractiveObject* own = selectable.Get();
    engine::Selectable* below = own ? own->GetNavigation().selectOnDown.Get() : nullptr;
    HolmReferenceObject* marker =
        below ? below->GetGameObject()->GetComponent<HolmReferenceObject>() : nullptr;
    if (!marker)
        return;
    // The Ref lets the callback notice that the marker has been destroyed in the meantime.
    // Deferring the check gives a new selection time to register: the marker below is selected
    // only when nothing else is by then.
    engine::Ref<HolmReferenceObject> next(marker);
    TaskRunner::CallbackThisFrame(this,
                                  [next]
                                  {
                                      HolmReferenceObject* target = next.Get();
                                      if (target && !SelectableInteractiveObject::Current())
                                          target->Select();
                                  });
}

void HolmReferenceObject::OnAnyBecameInteractable(HolmReferenceObject* selected)
{
    // Two markers without a memory compare equal here and count as sharing one.
    if (MapGameLevelAnimator* anim = holmObject.Get())
        anim->MemoryActive(selected && selected->memory() == memory());
}

void HolmReferenceObject::OnAnyDiscoveredNewLevel(HolmReferenceObject* discovered)
{
    if (!discovered || !IsSnapshot())
        return;
    const MemoryCluster* mine = memory();
    const MemoryCluster* theirs = discovered->memory();
    // Memories are compared by their data, so separate clusters that use the same data match.
    if (!mine || !theirs || mine->memoryData.Get() != theirs->memoryData.Get())
        return;
    const HolmData* level = holm.Get();
    const MemorySequenceData* data = level ? level->memory() : nullptr;
    if (MapGameLevelAnimator* anim = holmObject.Get())
    {
        anim->SequenceDiscovered(data && data->IsDiscovered());
        anim->TriggerJustDiscovered();
    }
    // One match is enough; clearing the flag keeps OnDestroy from removing the handler again.
    OnDiscoveredNewLevel.Remove(this, &HolmReferenceObject::OnAnyDiscoveredNewLevel);
    subscribedToDiscovery = false;
}

}  // namespace holms
