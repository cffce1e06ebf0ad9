#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/event/Event.h"

namespace holms
{
class GameStateManager;
class HolmData;

/// The game's flow as the layers below it see it: the game state, the pause flag and what the state asks
/// of the renderer, and the flow's signals that components below it follow. The flow owns all of it: the
/// game state manager writes the state, and the flow's classes raise the events, which they also publish
/// under their own names (`GameStateManager::OnStateChanged` is `OnStateChanged` here, the same event, so
/// handlers run in the order they were added under either name).
class GameFlowSignals
{
public:
    /// `GameStateManager::State`.
    enum class State : int32_t
    {
        Menu_Start = 0,
        Loading = 1,
        Holm = 2,
        Snapshot = 3,
        Constellation = 4,
        Map = 5,
        Cine_Intro = 6,
        Cine_Outro = 7,
        Initial_Load = 8,
    };

    /// How a level became the current one (`HolmConstellation::LoadState`).
    enum class LoadState : int32_t
    {
        /// Opened by a scene load and found at start.
        Direct = 0,
        /// Streamed in by the constellation transition.
        InSequence = 1,
    };

    /// Rendering reductions of one level, as a set of flags (`PlatformSettings::OptimisationSettings`).
    enum class OptimisationSettings : int32_t
    {
        NONE = 0,
        FULL = 0,
        NoShadows = 1,
        ReducedReflections = 2,
        NOReflections = 4,
        Max30FPS = 8,
    };

    static State state() { return _state; }
    static bool IsPaused() { return _isPaused; }
    /// The reductions of the current state, set with it: the current level's flags in a level or snapshot,
    /// the overworld map's on the map, else none.
    static OptimisationSettings stateOptimisationSettings() { return _stateOptimisationSettings; }

    /// The new state, after it has changed (`GameStateManager::OnStateChanged`).
    static inline engine::Event<State> OnStateChanged;
    /// A scene load has been asked for (`GameLoadingScreen::OnLoadSceneStarted`).
    static inline engine::Event<> OnLoadSceneStarted;
    /// A level became the current level (`HolmConstellation::OnLoadedNewHolm`); the level may be null.
    static inline engine::Event<HolmData*, LoadState> OnLoadedNewHolm;
    /// The overworld map has started (`GameLevelsInputController::OnEnteredWorldMap`).
    static inline engine::Event<> OnEnteredWorldMap;
    /// While a snapshot's resolve button is held: the part of the hold done, 0..1; 0 when it is let go
    /// (`HolmConstellation::OnSnapshotResolutionChanged`).
    static inline engine::Event<float> OnSnapshotResolutionChanged;
    /// Raised first thing when a level ends (`EndLevelFromAnimation::OnTriggeredEndLevel`).
    static inline engine::Event<> OnTriggeredEndLevel;

private:
    // Only the game state manager changes the state; everything else reads it.
    friend class GameStateManager;

    static inline State _state = State::Initial_Load;
    static inline bool _isPaused = false;
    static inline OptimisationSettings _stateOptimisationSettings = OptimisationSettings::NONE;
};
ENUM_NAMES(GameFlowSignals::State, Menu_Start, Loading, Holm, Snapshot, Constellation, Map, Cine_Intro,
           Cine_Outro, Initial_Load)
ENUM_NAMES(GameFlowSignals::LoadState, Direct, InSequence)
ENUM_NAMES(GameFlowSignals::OptimisationSettings, NONE, FULL, NoShadows, ReducedReflections, NOReflections,
           Max30FPS)

constexpr GameFlowSignals::OptimisationSettings operator|(GameFlowSignals::OptimisationSettings a,
                                                          GameFlowSignals::OptimisationSettings b)
{
    return static_cast<GameFlowSignals::OptimisationSettings>(static_cast<int32_t>(a) |
                                                              static_cast<int32_t>(b));
}

constexpr GameFlowSignals::OptimisationSettings operator&(GameFlowSignals::OptimisationSettings a,
                                                          GameFlowSignals::OptimisationSettings b)
{
    return static_cast<GameFlowSignals::OptimisationSettings>(static_cast<int32_t>(a) &
                                                              static_cast<int32_t>(b));
}

}  // namespace holms
