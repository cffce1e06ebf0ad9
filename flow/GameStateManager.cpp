/*
 * Turns the events of the menus, the loading screen, the pause menu, the map and the constellation
 * into one game state. Awake subscribes the single instance, Start chooses the first state when a
 * level or the intro scene is already open, and the handlers then move the state through SetState.
 * A level found at start and one announced by the constellation share one path, EnterHolm, which
 * also updates the save data. The state, the pause flag, the act and the current level and memory
 * are static, so they do not belong to the instance.
 */
#include "flow/GameStateManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/levels/PlatformSettings.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/menus/PauseMenu.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "foundation/behaviours/EventExtensions.h"
#include "interaction/beacons/EndBeacon.h"

namespace holms
{
void GameStateManager::Awake()
{
    SingletonBehaviour<GameStateManager>::Awake();
    // A second instance stops here with `subscribed` still false, so its OnDestroy removes no
    // listeners and the first instance goes on alone.
    if (instance() != this)
        return;
    // The statics are the process's; a fresh engine world starts them over.
    static const int resetHook = engine::Engine::AddResetHook(
        []
        {
            // The hook writes the fields directly instead of calling SetState, so a reset raises
            // no event and broadcasts no name. It captures no instance, and the static local
            // registers it once per process.
            GameFlowSignals::_state = State::Initial_Load;
            GameFlowSignals::_isPaused = false;
            GameFlowSignals::_stateOptimisationSettings = GameFlowSignals::OptimisationSettings::NONE;
            _currentAct = Act::LevelIntro;
            _currentHolm = nullptr;
            _currentMemory = nullptr;
        });
    (void)resetHook;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    ActManager::OnActChanged.Add(this, &GameStateManager::OnActChanged);
    GameLoadingScreen::OnLoadSceneStarted.Add(this, &GameStateManager::OnLoadSceneStarted);
    GameLoadingScreen::OnLoadSceneFinished.Add(this, &GameStateManager::OnLoadSceneFinished);
    PauseMenu::OnGamePaused.Add(this, &GameStateManager::OnGamePaused);
    PauseMenu::OnGameUnpaused.Add(this, &GameStateManager::OnGameUnpaused);
    IntroStartMenu::OnEnableStartMenu.Add(this, &GameStateManager::OnEnableStartMenu);
    IntroStartMenu::OnStartIntroCinematic.Add(this, &GameStateManager::OnStartIntroCinematic);
    Outro::OnOutroStarted.Add(this, &GameStateManager::OnOutroStarted);
    GameLevelsInputController::OnEnteredWorldMap.Add(this, &GameStateManager::OnEnteredWorldMap);
    EndBeacon::OnBeaconLit.Add(this, &GameStateManager::OnBeaconLit);
    HolmConstellation::OnLoadedNewHolm.Add(this, &GameStateManager::OnLoadedNewHolm);
    HolmConstellation::OnBeganConstellationTransition.Add(this,
                                                          &GameStateManager::OnBeganConstellationTransition);
    // OnDestroy relies on this flag to know whether there is anything to remove; each Add above
    // needs its matching Remove there.
    subscribed = true;
    GameFlowSignals::_isPaused = false;
    if (engine::Application::IsPlaying())
    {
        // Start may go straight into EnterHolm, which compares the level with the saved progress
        // and stores the last level played, so the player's data is asked for here.
        Progression::LoadPlayerData();
        if (LevelSequenceList* catalogue = levelSequenceList.Get())
            catalogue->Init();
    }
}

void GameStateManager::Start()
{
    if (instance() != this)
        return;
    // An open level wins over the intro scene. With neither open the state is left as it is, and a
    // later event decides it.
    if (HolmData* holm = SceneLoaderManager::GetLoadedHolm())
    {
        EnterHolm(holm);
        return;
    }
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    const HolmData* intro = catalogue ? catalogue->IntroScene.Get() : nullptr;
    if (intro && intro->sceneRef.IsSceneOpen())
        SetState(State::Menu_Start);
}

void GameStateManager::OnDestroy()
{
    if (subscribed)
    {
        ActManager::OnActChanged.Remove(this, &GameStateManager::OnActChanged);
        GameLoadingScreen::OnLoadSceneStarted.Remove(this, &GameStateManager::OnLoadSceneStarted);
        GameLoadingScreen::OnLoadSceneFinished.Remove(this, &GameStateManager::OnLoadSceneFinished);
        PauseMenu::OnGamePaused.Remove(this, &GameStateManager::OnGamePaused);
        PauseMenu::OnGameUnpaused.Remove(this, &GameStateManager::OnGameUnpaused);
        IntroStartMenu::OnEnableStartMenu.Remove(this, &GameStateManager::OnEnableStartMenu);
        IntroStartMenu::OnStartIntroCinematic.Remove(this, &GameStateManager::OnStartIntroCinematic);
        Outro::OnOutroStarted.Remove(this, &GameStateManager::OnOutroStarted);
        GameLevelsInputController::OnEnteredWorldMap.Remove(this, &GameStateManager::OnEnteredWorldMap);
        EndBeacon::OnBeaconLit.Remove(this, &GameStateManager::OnBeaconLit);
        HolmConstellation::OnLoadedNewHolm.Remove(this, &GameStateManager::OnLoadedNewHolm);
        HolmConstellation::OnBeganConstellationTransition.Remove(
            this, &GameStateManager::OnBeganConstellationTransition);
        subscribed = false;
    }
    SingletonBehaviour<GameStateManager>::OnDestroy();
}

void GameStateManager::SetState(State newState)
{
    // Two events may ask for the same state, as when the intro scene finishes loading and the menu
    // then reports itself shown; listeners hear of Menu_Start once.
    if (newState == GameFlowSignals::_state)
        return;
    GameFlowSignals::_state = newState;
    // Stored before the listeners are called, so that a listener reading the settings gets those
    // of the new state.
    GameFlowSignals::_stateOptimisationSettings = PlatformSettings::GetOptimisationSettings(newState);
    EventExtensions::CallSafe(OnStateChanged, newState);
    // The state's number is the index into EventNames: 0 sends "State_Menu", 1 sends
    // "State_Loading". A new state needs its name at the same position.
    engine::StateMachine::BroadcastEvent(EventNames[static_cast<std::size_t>(newState)]);
}

void GameStateManager::OnActChanged(Act act)
{
    // Only the copy changes; an act has no influence on the game state here.
    _currentAct = act;
}

void GameStateManager::OnLoadSceneStarted()
{
    // Cleared before the state changes, so listeners to Loading already find no current level, and
    // cleared during the boot load too, where the state does not change.
    _currentHolm = nullptr;
    _currentMemory = nullptr;
    // The boot load into the start menu stays the initial load.
    if (state() != State::Initial_Load)
        SetState(State::Loading);
}

void GameStateManager::OnLoadSceneFinished(std::vector<AssetBundleSceneReference> scenes)
{
    // Only the intro scene is recognised here. After another load the state stays put until the
    // level itself is announced through OnLoadedNewHolm.
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    const HolmData* intro = catalogue ? catalogue->IntroScene.Get() : nullptr;
    if (!intro)
        return;
    for (const AssetBundleSceneReference& scene : scenes)
    {
        if (SceneReference::Equals(&scene, &intro->sceneRef))
        {
            _currentHolm = nullptr;
            _currentMemory = nullptr;
            SetState(State::Menu_Start);
            return;
        }
    }
}

void GameStateManager::OnGamePaused()
{
    // Pausing is a flag beside the state, not a state of its own: a paused Holm is still
    // State::Holm. The flag is set first, so a state machine reacting to the broadcast reads the
    // new value.
    GameFlowSignals::_isPaused = true;
    engine::StateMachine::BroadcastEvent(GAME_PAUSED);
}

void GameStateManager::OnGameUnpaused()
{
    GameFlowSignals::_isPaused = false;
    engine::StateMachine::BroadcastEvent(GAME_RESUMED);
}

bool GameStateManager::CanPlaySnapshotTransition() const
{
    // The NONE test matters because both ids are NONE after a clear; equality alone would then
    // allow a transition with no snapshot.
    return candidateSnapshotId != HolmID::NONE && candidateSnapshotId == lastHolmPlayedId;
}

void GameStateManager::ClearSnappyTransitionSetting()
{
    candidateSnapshotId = HolmID::NONE;
    lastHolmPlayedId = HolmID::NONE;
}

void GameStateManager::OnEnableStartMenu()
{
    SetState(State::Menu_Start);
    ClearSnappyTransitionSetting();
}

void GameStateManager::OnStartIntroCinematic()
{
    SetState(State::Cine_Intro);
}

void GameStateManager::OnOutroStarted(Outro::OutroType)
{
    SetState(State::Cine_Outro);
}

void GameStateManager::OnEnteredWorldMap()
{
    // The map can be entered from a paused level. The flag is dropped directly, without the
    // GAME_RESUMED broadcast.
    GameFlowSignals::_isPaused = false;
    SetState(State::Map);
    // The pair survives only when the level just left was the candidate snapshot itself. With
    // candidate 12 and last level 10 both are cleared; with 12 and 12 both stay for
    // CanPlaySnapshotTransition.
    if (candidateSnapshotId != lastHolmPlayedId)
        ClearSnappyTransitionSetting();
}

void GameStateManager::OnBeaconLit(EndBeacon*)
{
    // Lighting the beacon changes the act, not the state; `_currentAct` follows when the act
    // manager announces the change.
    if (ActManager* acts = ActManager::instance())
        acts->currentAct(Act::LevelOuttro);
}

}  // namespace holms

namespace holms
{
void GameStateManager::OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState)
{
    if (!holm)
    {
        engine::LogWarning("A new level was announced without its level data", this);
        return;
    }
    EnterHolm(holm);
}

void GameStateManager::OnBeganConstellationTransition(HolmData*)
{
    // Only the level is cleared; `_currentMemory` stays readable while the next level is brought
    // in.
    _currentHolm = nullptr;
    SetState(State::Constellation);
}

void GameStateManager::EnterHolm(HolmData* holm)
{
    // The level, its memory and the ids are all stored before SetState, because state listeners
    // may read them at once.
    MemorySequenceData* memory = holm->memory();
    _currentHolm = holm;
    _currentMemory = memory;
    lastHolmPlayedId = holm->holmId;

    PlayerSaveData& saveData = Progression::activePlayerData();
    HolmID candidate = HolmID::NONE;
    if (memory)
    {
        const HolmData* snapshot = memory->snapshot.Get();
        candidate = snapshot ? snapshot->holmId : HolmID::NONE;
        // Entering a memory part-way through, behind the player's progress, does not make its snapshot
        // a candidate unless it already was one.
        const bool notFirst = holm->GetHolmIndex() != 0;
        // With highest completed 9, level 5 is behind progress, while level 9 is not, since the
        // comparison is strict.
        const bool behindProgress =
            static_cast<int32_t>(holm->holmId) < saveData.gameProgression.HighestLevelCompleted();
        // Take a memory whose snapshot is 12. Entering at index 0 makes 12 the candidate. Going on
        // to index 2 keeps it, because 12 is already stored. Opening index 2 directly, behind
        // progress and with NONE stored, gives NONE.
        if (notFirst && candidate != candidateSnapshotId && behindProgress)
            candidate = HolmID::NONE;
    }
    // Assigned only now, since the test above needs the candidate left by the previous level.
    candidateSnapshotId = candidate;
    GameFlowSignals::_isPaused = false;

    SetState(HolmDataUtils::IsSnapshot(holm) ? State::Snapshot : State::Holm);
    // Negative ids are not recorded. For others the setter also raises the discovered id and
    // `OnDataChanged`, which leads to PlayerSaveData::TrySave.
    if (static_cast<int32_t>(holm->holmId) >= 0)
        saveData.gameProgression.LastLevelPlayed(static_cast<int32_t>(holm->holmId));
}

}  // namespace holms
