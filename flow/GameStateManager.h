#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/Act.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/Outro.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/game/GameFlowSignals.h"

namespace holms
{
class AssetBundleSceneReference;
class EndBeacon;
class HolmData;
class LevelSequenceList;
class MemorySequenceData;

/// The process-wide game state (start menu, loading, in a Holm, ...), the pause flag and a copy of the
/// level's act. It lives on a scene object kept across scene loads and follows the events of the rest of
/// the game; it does not decide the flow itself. Every state it enters, and the pause and resume, are
/// also broadcast by name to the scenes' state machines, after the C++ listeners have heard them.
class GameStateManager : public SingletonBehaviour<GameStateManager>
{
public:
    /// Menu_Start, Loading, Holm, Snapshot, Constellation, Map, Cine_Intro, Cine_Outro, Initial_Load. The
    /// state and the pause flag are kept in `GameFlowSignals`, where the layers below the flow read them.
    using State = GameFlowSignals::State;

    /// In play mode it also loads the player's data and registers its catalogue, which every level and
    /// scene look-up needs.
    void Awake() override;
    /// Enters the level already open when the game starts inside one; else, with the intro scene open,
    /// the start menu.
    void Start() override;
    void OnDestroy() override;

    static State state() { return GameFlowSignals::state(); }
    static bool IsPaused() { return GameFlowSignals::IsPaused(); }
    /// The act last announced by the level's act manager, kept after the level is gone.
    static Act currentAct() { return _currentAct; }
    static bool IsInHolm() { return state() == State::Holm; }
    static bool IsInSnapshot() { return state() == State::Snapshot; }
    static bool IsInOverworld() { return state() == State::Map; }
    /// The level being played, or null.
    static HolmData* currentHolm() { return _currentHolm.Get(); }
    /// The memory of that level (kept through the constellation transition), or null.
    static MemorySequenceData* currentMemory() { return _currentMemory.Get(); }

    /// The map may play the snapshot transition: the candidate is set and is the level last played.
    bool CanPlaySnapshotTransition() const;
    void ClearSnappyTransitionSetting();

    template <class V>
    void Fields(V& v)
    {
        v("levelSequenceList", levelSequenceList);
    }

    /// The name broadcast when the state becomes each value; state 0 is "State_Menu".
    static inline const std::array<std::string, 9> EventNames{
        "State_Menu", "State_Loading",    "State_Holm",       "State_Snapshot",    "State_Constellation",
        "State_Map",  "State_Cine_Intro", "State_Cine_Outro", "State_Initial_Load"};

    /// The new state, after it has changed.
    static inline engine::Event<State>& OnStateChanged = GameFlowSignals::OnStateChanged;

    const std::string GAME_PAUSED = "GAME_PAUSED";
    const std::string GAME_RESUMED = "GAME_RESUMED";

    engine::Ref<LevelSequenceList> levelSequenceList;
    /// The snapshot the map may transition into after this visit of a memory.
    HolmID candidateSnapshotId = HolmID::NONE;
    HolmID lastHolmPlayedId = HolmID::NONE;

private:
    /// Stores a new state with its rendering reductions, raises `OnStateChanged`, then broadcasts the
    /// state's name; the current state again does nothing.
    static void SetState(State newState);

    void OnActChanged(Act act);
    void OnLoadSceneStarted();
    void OnLoadSceneFinished(std::vector<AssetBundleSceneReference> scenes);
    void OnGamePaused();
    void OnGameUnpaused();
    void OnEnableStartMenu();
    void OnStartIntroCinematic();
    void OnOutroStarted(Outro::OutroType outroType);
    void OnEnteredWorldMap();
    void OnBeaconLit(EndBeacon* beacon);
    void OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState loadState);
    void OnBeganConstellationTransition(HolmData* holm);
    /// The level becomes the current one: memory, snapshot candidate, state and the save data's last
    /// level played follow it.
    void EnterHolm(HolmData* holm);

    static inline Act _currentAct = Act::LevelIntro;
    static inline engine::Ref<HolmData> _currentHolm;
    static inline engine::Ref<MemorySequenceData> _currentMemory;

    bool subscribed = false;
};

}  // namespace holms
