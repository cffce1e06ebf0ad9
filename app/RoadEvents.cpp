#include "app/RoadEvents.h"

#include <algorithm>
#include <utility>

#include "characters/SplineJumpLandingPoint.h"
#include "engine/content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/time/Time.h"
#include "flow/ActManager.h"
#include "flow/EndLevelFromAnimation.h"
#include "flow/GameStateManager.h"
#include "input/InputManager.h"
#include "interaction/EndBeacon.h"
#include "interaction/InteractiveObject.h"
#include "interaction/Lantern.h"
#include "interaction/LanternHolder.h"
#include "interaction/LightPhobicControlArea.h"
#include "stagetime/StageTimeBlocker.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms::app
{
namespace
{
std::string NameOf(const engine::Component* component)
{
    return component && component->GetGameObject() ? component->GetGameObject()->GetName()
                                                   : std::string("nothing");
}

// The vines whose control area lifts or sets the block; null for a block of another kind.
const LightPhobicControlArea* VinesOf(const StageTimeBlocker* blocker)
{
    for (const LightPhobicControlArea* area : engine::FindComponentsInLoadedScenes<LightPhobicControlArea>())
    {
        if (std::any_of(area->blockers.begin(), area->blockers.end(),
                        [blocker](const engine::Ref<StageTimeBlocker>& listed)
                        { return listed.Get() == blocker; }))
            return area;
    }
    return nullptr;
}

// The landing point a jumper stands on: it stands still at the point, in one of the point's actions or
// for good after the last one; empty while it flies.
std::string StandingOn(StageTimeObjectController& jumper)
{
    PeriodPointer pointer = jumper.GetCurrentPeriodPointer();
    if (!pointer.IsValid())
        return {};
    const StageTimePeriod now = pointer.Current();
    if (now.distance() != 0.0f || now.initial.speed != 0.0f || now.final.speed != 0.0f)
        return {};
    for (const StageTimePeriod& period : {now, pointer.HasPrevious() ? pointer.Previous().Current() : now})
    {
        if (const auto* landing = dynamic_cast<const SplineJumpLandingPoint*>(period.direction.Get()))
            return NameOf(landing);
    }
    return {};
}
}  // namespace

RoadEvents::RoadEvents()
{
    subscriptions.push_back(ActManager::OnActChanged.Subscribe(
        [this](Act act)
        {
            if (introRunning && act == Act::Act1)
            {
                introRunning = false;
                Note("intro finished: act Act1");
                return;
            }
            Note("act " + std::string(engine::EnumToName(act)));
        }));
    subscriptions.push_back(GameStateManager::OnStateChanged.Subscribe(
        [this](GameStateManager::State state)
        { Note("game state " + GameStateManager::EventNames[static_cast<size_t>(state)]); }));
    subscriptions.push_back(
        Lantern::OnReceivedLightGlobal.Subscribe([this](Lantern*) { Note("lantern lit"); }));
    subscriptions.push_back(
        Lantern::OnLostLightGlobal.Subscribe([this](Lantern*) { Note("lantern lost its light"); }));
    subscriptions.push_back(Lantern::OnPlacedLantern.Subscribe(
        [this](Lantern*, InteractiveObject* taker) { Note("lantern's light taken by " + NameOf(taker)); }));
    subscriptions.push_back(StageTimeBlocker::StaticOnDeactivated.Subscribe(
        [this](StageTimeBlocker* blocker)
        {
            const LightPhobicControlArea* vines = VinesOf(blocker);
            Note(vines ? "vines retreated: " + NameOf(vines) + " lift " + NameOf(blocker)
                       : "time block " + NameOf(blocker) + " lifted");
        }));
    subscriptions.push_back(StageTimeBlocker::StaticOnActivated.Subscribe(
        [this](StageTimeBlocker* blocker)
        {
            const LightPhobicControlArea* vines = VinesOf(blocker);
            Note(vines ? "vines grew back: " + NameOf(vines) + " set " + NameOf(blocker)
                       : "time block " + NameOf(blocker) + " set");
        }));
    subscriptions.push_back(InputManager::OnGlobalActionButtonHandled.Subscribe(
        [this](InputManager::Interaction action)
        {
            if (action == InputManager::Interaction::INTERACT)
                Note("interact button used the focused object");
        }));
    subscriptions.push_back(InputManager::OnGlobalActionButtonNotHandled.Subscribe(
        [this](InputManager::Interaction action)
        {
            if (action == InputManager::Interaction::INTERACT)
                Note("interact button pressed with nothing to use");
        }));
    subscriptions.push_back(
        EndBeacon::OnEndBeaconSequenceStarted.Subscribe([this] { Note("beacon sequence started"); }));
    subscriptions.push_back(EndBeacon::OnBeaconLit.Subscribe(
        [this](EndBeacon*)
        {
            _beaconLit = true;
            Note("beacon lit");
        }));
    subscriptions.push_back(EndLevelFromAnimation::OnTriggeredEndLevel.Subscribe(
        [this]
        {
            _levelEnded = true;
            Note("level ended");
        }));
}

void RoadEvents::WatchLevel()
{
    for (StageTimeObjectController* controller :
         engine::FindComponentsInLoadedScenes<StageTimeObjectController>())
    {
        if (controller->characterIdentifier() == CharacterIdentifier::Jumper)
            jumpers.push_back(Jumper{engine::Ref<StageTimeObjectController>(controller), {}, false});
    }
    lastStageTime = StageTimeManager::GetTime(TimeType::StageTime);
    _hasBeacon = !engine::FindComponentsInLoadedScenes<EndBeacon>().empty();
    // The handlers belong to the objects they listen to and go with them.
    for (Lantern* lantern : engine::FindComponentsInLoadedScenes<Lantern>())
    {
        // The level's lantern may have been given to its first carrier while the level loaded.
        if (lantern->lanternHolder() && lanternCarrier.empty())
        {
            lanternCarrier = NameOf(lantern->lanternHolder());
            Note("lantern starts with " + lanternCarrier);
        }
        lantern->OnLanternChangedHolder.Add(
            lantern,
            [this](Lantern* changed)
            {
                const std::string carrier = NameOf(changed->lanternHolder());
                Note(lanternCarrier.empty()
                         ? "lantern starts with " + carrier
                         : "lantern handed over from " + lanternCarrier + " to " + carrier);
                lanternCarrier = carrier;
            });
    }
    for (InteractiveObject* object : engine::FindComponentsInLoadedScenes<InteractiveObject>())
    {
        object->OnInteractedWithObject.Add(
            object, [this](InteractiveObject* used, StageTimeObjectController* user)
            { Note("interaction used: " + NameOf(user) + " used " + NameOf(used)); });
    }
}

void RoadEvents::NoteJumps()
{
    const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
    // Scrubbed back, the jumper undoes its flights: a take-off seen backwards is a return to the point.
    const bool back = stageTime < lastStageTime;
    lastStageTime = stageTime;
    for (Jumper& jumper : jumpers)
    {
        StageTimeObjectController* controller = jumper.controller.Get();
        if (!controller)
            continue;
        const std::string standingOn = StandingOn(*controller);
        if (jumper.seen && standingOn != jumper.standingOn)
        {
            const std::string name = NameOf(controller);
            if (!jumper.standingOn.empty())
                Note(back ? name + " scrubbed back off " + jumper.standingOn
                          : name + " jumped from " + jumper.standingOn);
            if (!standingOn.empty())
                Note(back ? name + " scrubbed back onto " + standingOn : name + " landed on " + standingOn);
        }
        jumper.standingOn = standingOn;
        jumper.seen = true;
    }
}

std::vector<RoadEvents::Entry> RoadEvents::TakeNew()
{
    NoteJumps();
    std::vector<Entry> fresh(entries.begin() + static_cast<std::ptrdiff_t>(taken), entries.end());
    taken = entries.size();
    return fresh;
}

void RoadEvents::Note(std::string text)
{
    entries.push_back(Entry{currentFrame, engine::Time::GetUnscaledTime(), std::move(text)});
}

}  // namespace holms::app
