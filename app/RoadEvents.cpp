/*
 * Builds the run's list of timed text entries about what the game does. Its notes come from three
 * sources: static game events subscribed in the constructor, handlers put on a scene's objects by
 * WatchScene, and looks at state that is compared with what was seen before. The looks happen in
 * Poll, for options and platform requests, and in TakeNew, which also hands out the entries added
 * since its last call. State that changes and changes back between two looks leaves no note, so
 * both need calling regularly during a run.
 */
#include "app/RoadEvents.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/TraceNames.h"
#include "characters/jumper/SplineJumpLandingPoint.h"

#include "engine/content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "engine/time/Time.h"
#include "flow/GamePreferences.h"
#include "flow/GameStateManager.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/achievements/AchievementsManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/Credits.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/levels/Outro.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MapGameLevelAnimator.h"
#include "flow/menus/PauseMenu.h"
#include "input/InputManager.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "ui/localisation/Localisation.h"

namespace holms::app
{
namespace
{
// The vines whose control area lifts or sets the block; null for a block of another kind.
const LightPhobicControlArea* VinesOf(const StageTimeBlocker* blocker)
{
    // Searched afresh for each block event, so no list of areas has to be kept up to date as
    // scenes load and unload. If several areas list the same block, the first one found gives the
    // name.
    for (const LightPhobicControlArea* area : engine::FindComponentsInLoadedScenes<LightPhobicControlArea>())
    {
        if (std::any_of(area->blockers.begin(), area->blockers.end(),
                        [blocker](const engine::Ref<StageTimeBlocker>& listed)
                        { return listed.Get() == blocker; }))
            return area;
    }
    return nullptr;
}
// A null level reads "none", so handlers can pass on an event's argument unchecked.
std::string HolmName(const HolmData* holm)
{
    return holm ? holm->holmName : std::string("none");
}

// A memory by the name its asset carries after "MemoryData_".
std::string MemoryName(const MemorySequenceData* memory)
{
    if (!memory)
        return "none";
    // "MemoryData_Road" becomes "Road"; a name without the prefix is returned whole.
    const std::string name = memory->GetName();
    constexpr std::string_view kPrefix = "MemoryData_";
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

// The catalogue's level with that id, by name; the id's own name before the catalogue is registered.
std::string HolmNameOfId(int32_t id)
{
    if (const LevelSequenceList* catalogue = LevelSequenceList::instance())
    {
        // Empty entries are skipped. An id that no entry carries falls through to the enum's name
        // below, just as when there is no catalogue.
        for (const engine::Ref<HolmData>& holm : catalogue->_holms)
        {
            if (holm && static_cast<int32_t>(holm->holmId) == id)
                return holm->holmName;
        }
    }
    return std::string(engine::EnumToName(static_cast<HolmID>(id)));
}

// The achievement the platform id stands for in the manager's table; the id itself otherwise.
std::string AchievementOfId(const std::string& id)
{
    if (const AchievementsManager* manager = AchievementsManager::instance())
    {
        // Entry 0 is passed over, and the loop stops at the shorter of the table and the enum, so
        // a table of another length neither reads past its end nor casts to an achievement outside
        // the enum.
        for (size_t i = 1; i < manager->GPGSAchievementIDs.size() && i < ACHIEVEMENT_COUNT; ++i)
        {
            if (manager->GPGSAchievementIDs[i] == id)
                return std::string(engine::EnumToName(static_cast<Achievement>(i)));
        }
    }
    return id.empty() ? std::string("(an achievement without a platform id)") : id;
}

// The landing point a jumper stands on: it stands still at the point, in one of the point's actions or
// for good after the last one; empty while it flies.
std::string StandingOn(StageTimeObjectController& jumper)
{
    PeriodPointer pointer = jumper.GetCurrentPeriodPointer();
    if (!pointer.IsValid())
        return {};
    const StageTimePeriod now = pointer.Current();
    // The comparison with zero is exact: a period that covers any distance, or has speed at either
    // end, counts as flight and gives an empty name.
    if (now.distance() != 0.0f || now.initial.speed != 0.0f || now.final.speed != 0.0f)
        return {};
    // The still period may not carry the landing point itself, so the one before it is tried as
    // well. At the start of the timeline there is none, and the current period is simply tested
    // twice.
    for (const StageTimePeriod& period : {now, pointer.HasPrevious() ? pointer.Previous().Current() : now})
    {
        if (const auto* landing = dynamic_cast<const SplineJumpLandingPoint*>(period.direction.Get()))
            return NameOf(landing);
    }
    return {};
}
}  // namespace

// Subscribes to the game's static events. The handlers capture this, so the subscriptions are kept
// as a member and do not outlive the object by being held elsewhere. Handlers that do more than
// write a note also set the flags and names that later handlers compare with.
RoadEvents::RoadEvents()
{
    // What the platform was asked before this run is not this run's.
    platformRequestsSeen = engine::PlayGamesPlatform::Requests().size();
    // Act1 is worded by how it was reached. LevelIntro sets introRunning, so the next Act1 is
    // noted as the intro finishing and clears the flag; another Act1 without an intro or a level
    // load in between is noted as a plain act change.
    subscriptions.push_back(ActManager::OnActChanged.Subscribe(
        [this](Act act)
        {
            if (act == Act::LevelIntro)
                introRunning = true;
            if (introRunning && act == Act::Act1)
            {
                introRunning = false;
                Note("intro finished: act Act1");
                return;
            }
            Note("act " + std::string(engine::EnumToName(act)));
        }));
    // The state is kept under two names: the enum's name goes into the list of states and the
    // EventNames text into the note. EventNames is indexed by the state's number, so it must
    // follow the enum's order and have an entry for each state.
    subscriptions.push_back(GameStateManager::OnStateChanged.Subscribe(
        [this](GameStateManager::State state)
        {
            _gameStates.push_back(std::string(engine::EnumToName(state)));
            Note("game state " + GameStateManager::EventNames[static_cast<size_t>(state)]);
        }));
    // Just the note depends on framesRunning. The scene is watched in either case, or the objects
    // of the first scene would go unnoticed.
    subscriptions.push_back(engine::SceneManager::sceneLoaded.Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode)
        {
            // The first scene is the run's own doing, not the game's.
            if (framesRunning)
                Note("scene loaded: " + scene.GetName());
            WatchScene(scene);
        }));
    // Clearing finishedSinceLoad lets a level that is loaded and played again be noted as finished
    // again. Between two loads, a repeated finish of the same level is dropped by the name
    // comparison in the OnLevelFinished handler.
    subscriptions.push_back(HolmConstellation::OnLoadedNewHolm.Subscribe(
        [this](HolmData* holm, HolmConstellation::LoadState how)
        {
            // Each level opens with its own intro.
            introRunning = true;
            finishedSinceLoad.clear();
            Note("level loaded: " + HolmName(holm) + " (" + std::string(engine::EnumToName(how)) + ")");
        }));
    subscriptions.push_back(HolmConstellation::OnBeganConstellationTransition.Subscribe(
        [this](HolmData* holm) { Note("constellation transition from " + HolmName(holm)); }));
    subscriptions.push_back(Outro::OnOutroStarted.Subscribe(
        [this](Outro::OutroType type)
        { Note("outro started (" + std::string(engine::EnumToName(type)) + ")"); }));
    subscriptions.push_back(LevelSequenceList::OnLevelFinished.Subscribe(
        [this](HolmData* holm)
        {
            // A level is marked finished once for its end and again as the next one is asked for.
            const std::string name = HolmName(holm);
            if (name == finishedSinceLoad)
                return;
            finishedSinceLoad = name;
            _levelsFinished.push_back(name);
            Note("level finished: " + name);
        }));
    subscriptions.push_back(PlayerSaveData::OnSaveDataLoaded.Subscribe(
        [this](PlayerSaveData& data)
        {
            // What loads is the options' starting point, not a change.
            preferencesSeen = false;
            const GameProgression& progress = data.gameProgression;
            Note(fmt::format("save loaded: highest level completed {}, last level played {} ({})",
                             progress.HighestLevelCompleted(), progress.LastLevelPlayed(),
                             HolmNameOfId(progress.LastLevelPlayed())));
        }));
    subscriptions.push_back(GameLevelsInputController::OnInitialisedSelection.Subscribe(
        [this](HolmReferenceObject* marker)
        { Note("map opens at " + (marker ? HolmName(marker->holm.Get()) : std::string("no level"))); }));
    subscriptions.push_back(GameLevelsInputController::OnSelectedNewLevelIndex.Subscribe(
        [this](HolmReferenceObject*, HolmReferenceObject* selected)
        { Note("map selects " + (selected ? HolmName(selected->holm.Get()) : std::string("no level"))); }));
    subscriptions.push_back(GameLevelsInputController::OnArrivedAtNewSequence.Subscribe(
        [this](HolmReferenceObject* marker) {
            Note("the boat arrives at " + (marker ? HolmName(marker->holm.Get()) : std::string("no level")));
        }));
    subscriptions.push_back(HolmReferenceObject::OnEnteredHolm.Subscribe(
        [this](HolmReferenceObject* marker)
        {
            const HolmData* holm = marker ? marker->holm.Get() : nullptr;
            const MemorySequenceData* memory = holm ? holm->memory() : nullptr;
            Note(fmt::format("map enters the memory {} at {}", MemoryName(memory), HolmName(holm)));
        }));
    subscriptions.push_back(Credits::OnCreditsStarted.Subscribe([this] { Note("credits started"); }));
    subscriptions.push_back(Credits::OnCreditsStopping.Subscribe(
        [this](float seconds) { Note(fmt::format("credits stopping in {:.2f} s", seconds)); }));
    subscriptions.push_back(
        Lantern::OnReceivedLightGlobal.Subscribe([this](Lantern*) { Note("lantern lit"); }));
    subscriptions.push_back(
        Lantern::OnLostLightGlobal.Subscribe([this](Lantern*) { Note("lantern lost its light"); }));
    subscriptions.push_back(Lantern::OnPlacedLantern.Subscribe(
        [this](Lantern*, InteractiveObject* taker) { Note("lantern's light taken by " + NameOf(taker)); }));
    // The event gives only the block, so VinesOf decides the wording: a block listed by a
    // light-phobic area is told as the vines' doing, any other as a plain time block. The
    // activation handler below mirrors this.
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
    subscriptions.push_back(InteractiveObject::OnBeganCharacterInteractionAnimation.Subscribe(
        [this](InteractiveObject* object, Character* character)
        { Note(NameOf(character) + " plays the interaction animation at " + NameOf(object)); }));
    subscriptions.push_back(InteractiveObject::OnFinishedCharacterInteractionAnimation.Subscribe(
        [this](InteractiveObject* object)
        { Note("interaction animation at " + NameOf(object) + " finished"); }));
    // Actions other than INTERACT are passed over without a note, here and in the handler for
    // unhandled presses.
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
            // Loading another level does not clear this flag, nor _levelEnded below, so they tell
            // whether it happened at some point in the run and not in the current level.
            _beaconLit = true;
            Note("beacon lit");
        }));
    subscriptions.push_back(EndLevelFromAnimation::OnTriggeredEndLevel.Subscribe(
        [this]
        {
            _levelEnded = true;
            Note("level ended");
        }));
    subscriptions.push_back(PauseMenu::OnGamePaused.Subscribe([this] { Note("pause menu opened"); }));
    subscriptions.push_back(PauseMenu::OnGameUnpaused.Subscribe([this] { Note("pause menu closed"); }));
    subscriptions.push_back(Localisation::OnLanguageDidChange.Subscribe(
        [this](GameLanguage language) { Note("language: " + std::string(engine::EnumToName(language))); }));
}

// Hooks up one scene: passes it to the other watchers, then gathers the objects whose state is
// compared later and puts handlers on lanterns and interactive objects. It has no check for a
// scene it has already seen, so a second call would list the objects twice and double their notes.
// What is gathered is held as Ref and dropped by the looks once the object is gone.
void RoadEvents::WatchScene(engine::Scene scene)
{
    sceneEvents.WatchScene(scene);
    characterEvents.WatchScene(scene);
    menuEvents.WatchScene(scene);
    interactionEvents.WatchScene(scene);
    // Kept once true, so a later scene without a beacon does not undo it.
    _hasBeacon = _hasBeacon || !engine::FindComponentsInScene<EndBeacon>(scene).empty();
    for (StageTimeObjectController* controller :
         engine::FindComponentsInScene<StageTimeObjectController>(scene))
    {
        // The entry starts with seen false, so the first look records where the jumper stands
        // without calling it a landing.
        if (controller->characterIdentifier() == CharacterIdentifier::Jumper)
            jumpers.push_back(Jumper{engine::Ref<StageTimeObjectController>(controller), {}, false});
    }
    // Takes the clock as it stands now as the new base. Without this, a clock already set lower
    // for the new scene would look to NoteJumps like scrubbing back.
    lastStageTime = StageTimeManager::GetTime(TimeType::StageTime);
    for (engine::PlaylistController* controller :
         engine::FindComponentsInScene<engine::PlaylistController>(scene))
        playlists.push_back(WatchedPlaylist{engine::Ref<engine::PlaylistController>(controller), {}});
    for (MapGameLevelAnimator* facade : engine::FindComponentsInScene<MapGameLevelAnimator>(scene))
    {
        if (engine::Animator* animator = facade->animator.Get())
            markerAnimators.push_back(
                MarkerAnimator{engine::Ref<engine::Animator>(animator), NameOf(facade), {}});
    }
    // The handlers belong to the objects they listen to and go with them.
    for (Lantern* lantern : engine::FindComponentsInScene<Lantern>(scene))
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
                // lanternCarrier still holds the previous carrier here, so the note has to be
                // written before the name is replaced. With no previous carrier the change is told
                // as the lantern's start and not as a handover.
                const std::string carrier = NameOf(changed->lanternHolder());
                Note(lanternCarrier.empty()
                         ? "lantern starts with " + carrier
                         : "lantern handed over from " + lanternCarrier + " to " + carrier);
                lanternCarrier = carrier;
            });
    }
    for (InteractiveObject* object : engine::FindComponentsInScene<InteractiveObject>(scene))
    {
        object->OnInteractedWithObject.Add(
            object, [this](InteractiveObject* used, StageTimeObjectController* user)
            { Note("interaction used: " + NameOf(user) + " used " + NameOf(used)); });
    }
}

// Notes changes that are looked up instead of announced. platformRequestsSeen is a position in the
// platform's request list, so each request is examined once, which holds as long as requests are
// only added at the end.
void RoadEvents::Poll()
{
    NoteOptions();
    const std::vector<engine::PlayGamesRequest>& requests = engine::PlayGamesPlatform::Requests();
    for (; platformRequestsSeen < requests.size(); ++platformRequestsSeen)
    {
        const engine::PlayGamesRequest& request = requests[platformRequestsSeen];
        // Progress of 100 or more counts as an unlock. A report of 50 is skipped, yet still
        // counted as seen.
        if (request.kind == engine::PlayGamesRequest::Kind::ReportProgress && request.progress >= 100.0)
            Note("achievement unlocked: " + AchievementOfId(request.name));
    }
}

// Compares the player's preferences and the graphics settings with the last look. Each group has
// its own remembered values and its own seen flag, because a loaded save restarts one and a new
// graphics manager the other.
void RoadEvents::NoteOptions()
{
    if (Progression::IsDataLoaded())
    {
        const GamePreferences& now = Progression::activePlayerData().gamePreferences;
        // NoteChanges compares by position, so the order of this list must be the same at each
        // call. Volumes are compared as printed: a move from 0.501 to 0.502 reads "0.50" both
        // times and leaves no note.
        const std::vector<std::pair<const char*, std::string>> options = {
            {"music volume", fmt::format("{:.2f}", now.MusicVolume())},
            {"sound volume", fmt::format("{:.2f}", now.SoundVolume())},
            {"vibration", now.VibrationEnabled() ? "on" : "off"},
            {"controller sounds", now.ControllerSoundsEnabled() ? "on" : "off"},
            {"touch controls", now.TouchUIVisible() ? "shown" : "hidden"}};
        NoteChanges(options, preferences, preferencesSeen);
    }
    GraphicsQualityManager* graphics = engine::FindObjectOfType<GraphicsQualityManager>();
    if (graphics != graphicsManager.Get())
    {
        // Another manager (or none) is another starting point.
        graphicsManager = engine::Ref<GraphicsQualityManager>(graphics);
        graphicsSeen = false;
    }
    if (!graphics)
        return;
    const std::vector<std::pair<const char*, std::string>> options = {
        {"graphics quality", std::string(engine::EnumToName(graphics->GetGraphicsQuality()))},
        {"shadows", std::string(engine::EnumToName(graphics->GetShadowLevel()))},
        {"anti-aliasing", std::string(engine::EnumToName(graphics->GetAntiAliasing()))},
        {"reflections", std::string(engine::EnumToName(graphics->GetReflections()))}};
    NoteChanges(options, graphicsOptions, graphicsSeen);
}

// Notes the values that differ from the last look, then remembers the new ones. With seen false,
// or a list of another length, it only remembers, so a starting point is not reported as a change.
// If the remembered music volume is "0.50" and the new one "0.80", the note is "option changed:
// music volume 0.50 -> 0.80".
void RoadEvents::NoteChanges(const std::vector<std::pair<const char*, std::string>>& now,
                             std::vector<std::string>& before, bool& seen)
{
    if (seen && before.size() == now.size())
    {
        for (size_t i = 0; i < now.size(); ++i)
        {
            if (now[i].second != before[i])
                Note(fmt::format("option changed: {} {} -> {}", now[i].first, before[i], now[i].second));
        }
    }
    // Replaced at each call, changed or not, so a change is told once and the next look starts
    // from the new value.
    before.clear();
    for (const auto& [name, value] : now)
        before.push_back(value);
    seen = true;
}

// Notes each layer of a map marker's animator whose state differs from the last look. Markers that
// are gone are removed first, because the loop uses the animator without testing it.
void RoadEvents::NoteMarkerStates()
{
    std::erase_if(markerAnimators, [](const MarkerAnimator& watched) { return !watched.animator; });
    for (MarkerAnimator& watched : markerAnimators)
    {
        const engine::Animator* animator = watched.animator.Get();
        const std::shared_ptr<const engine::AnimatorController>& controller = animator->GetController();
        // An animator that is not ready yet is left for a later look, with its remembered states
        // as they were.
        if (!animator->IsInitialized() || !controller)
            continue;
        const int layers = animator->GetLayerCount();
        // New layers start at 0, which stands for nothing seen, so the first state found is noted
        // as well. States already remembered survive the resize.
        watched.states.resize(static_cast<size_t>(layers), 0);
        for (int layer = 0; layer < layers; ++layer)
        {
            const int32_t state = animator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
            int32_t& seen = watched.states[static_cast<size_t>(layer)];
            if (state == seen)
                continue;
            // The animator gives the state as a hash, so the layer's definition is needed to turn
            // it into a name. The index comes from the animator's layer count, so the controller
            // has to hold at least as many layers.
            const engine::AnimatorControllerLayer& definition =
                controller->layers[static_cast<size_t>(layer)];
            Note(fmt::format("map marker {} {}: {}", watched.marker, definition.name,
                             StateName(definition, state)));
            seen = state;
        }
    }
}

// Notes a playlist's change of track, with empty text standing for silence. As entries start
// empty, a playlist already playing at the first look is noted. Going straight from one track to
// another gives one "plays" note for the new track; "stopped" is written when nothing plays any
// more.
void RoadEvents::NotePlaylists()
{
    std::erase_if(playlists, [](const WatchedPlaylist& watched) { return !watched.controller; });
    for (WatchedPlaylist& watched : playlists)
    {
        const engine::PlaylistController* controller = watched.controller.Get();
        const std::string track =
            controller->IsTrackPlaying() ? controller->CurrentTrackName() : std::string();
        if (track == watched.track)
            continue;
        Note(track.empty() ? fmt::format("{} stopped {}", NameOf(controller), watched.track)
                           : fmt::format("{} plays {}", NameOf(controller), track));
        watched.track = track;
    }
}

// Works out jumps from where each jumper stands at two looks in a row, as StandingOn is empty
// during a flight. Going from point A to empty gives "jumped from A", and from empty to B "landed
// on B". If the whole flight fits between two looks, both notes come at once, the take-off first.
void RoadEvents::NoteJumps()
{
    const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
    // Scrubbed back, the jumper undoes its flights: a take-off seen backwards is a return to the point.
    const bool back = stageTime < lastStageTime;
    lastStageTime = stageTime;
    // Jumpers of unloaded levels are forgotten, so a long road does not keep their entries.
    std::erase_if(jumpers, [](const Jumper& jumper) { return !jumper.controller; });
    for (Jumper& jumper : jumpers)
    {
        StageTimeObjectController* controller = jumper.controller.Get();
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

// Lets the watchers look, then returns a copy of the entries added since the last call. The order
// of the looks is the order their findings take in the list, behind what event handlers noted
// since that call. It does not call Poll, so option changes and achievements appear here only once
// Poll has noted them.
std::vector<RoadEvents::Entry> RoadEvents::TakeNew()
{
    sceneEvents.Look(StageTimeManager::GetTime(TimeType::StageTime));
    characterEvents.Look();
    cameraEvents.Look();
    interactionEvents.Look();
    rumbleEvents.Look();
    NoteJumps();
    NoteMarkerStates();
    NotePlaylists();
    timeEvents.Look();
    // The entries stay in the list and taken marks how many were handed out: with 5 entries and
    // taken at 3, the last two are returned and taken becomes 5. A call with nothing new returns
    // an empty list.
    std::vector<Entry> fresh(entries.begin() + static_cast<std::ptrdiff_t>(taken), entries.end());
    taken = entries.size();
    return fresh;
}

// Stamps the text with the current frame and the unscaled time, which keeps running when the
// game's time scale is slowed or set to zero, so notes made during a pause still get times that
// move on.
void RoadEvents::Note(std::string text)
{
    entries.push_back(Entry{currentFrame, engine::Time::GetUnscaledTime(), std::move(text)});
}

}  // namespace holms::app
