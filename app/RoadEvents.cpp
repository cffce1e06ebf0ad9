#include "app/RoadEvents.h"

#include <algorithm>
#include <utility>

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

std::vector<RoadEvents::Entry> RoadEvents::TakeNew()
{
    std::vector<Entry> fresh(entries.begin() + static_cast<std::ptrdiff_t>(taken), entries.end());
    taken = entries.size();
    return fresh;
}

void RoadEvents::Note(std::string text)
{
    entries.push_back(Entry{currentFrame, engine::Time::GetUnscaledTime(), std::move(text)});
}

}  // namespace holms::app
