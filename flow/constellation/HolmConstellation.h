#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "flow/levels/Act.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/game/GameFlowSignals.h"

namespace holms
{
class HolmData;
class HolmStarClusterGroup;
class HolmStarOrbitingPair;
class PressAndHoldButton;

/// The transition between two levels of one memory, run by the memory's constellation scene, which
/// stays open beside the memory's level scenes. When a level ends it starts the constellation animation
/// (the finished level's star is revealed), marks the level finished (which saves), unloads the old level
/// scene and streams in the next level of the memory (after the last one, the memory's snapshot) behind
/// the animation, holding its activation back until the animation allows it, and then announces the new
/// level with `OnLoadedNewHolm`. It also announces a level that was opened directly.
///
/// The animation paces the transition: after `beginHolmTransition` it must call `AllowUnloadLevel`, then
/// either the revealed star pair's completion (`FinishedConstellationAnimation`) or, before a snapshot,
/// `AllowLoadNextLevel`.
class HolmConstellation : public SingletonBehaviour<HolmConstellation>
{
public:
    enum class State : int32_t
    {
        NONE = 0,
        UnloadingOldLevel = 1,
        Loading = 2,
    };

    /// How a level became the current one: `Direct` (opened by a scene load and found at start) or
    /// `InSequence` (streamed in by the transition).
    using LoadState = GameFlowSignals::LoadState;

    void Awake() override;
    /// Subscribes to act changes and announces the level already open (`Direct`).
    void Start() override;
    /// Reports a resolve hold that was let go as 0.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Starts the transition from the open level: reveals its star, starts the animation, marks the level
    /// finished and raises `OnBeganConstellationTransition`.
    void TriggerConstellationSequence();
    /// Starts unloading the open level and loading the next one of the memory, unless that already runs.
    void AllowUnloadLevel();
    /// Lets the next level's scene activate once it has loaded.
    void AllowLoadNextLevel() { allowActivation = true; }
    /// The revealed star pair's animation has ended.
    void FinishedConstellationAnimation(HolmStarOrbitingPair* pair);
    void SnapshotExplode();
    void SnapshotFadeIn();

    /// The open level is its memory's snapshot.
    static bool IsInSnapshot();
    /// The open level's place in the open memory; -1 without either.
    static int32_t GetConstellationLevel();
    /// Writes the animation index and the count of levels left to the animator.
    void SetConstellationLevel(int32_t level, int32_t remainingInSequence);

    State currentState() const { return _currentState; }
    bool isAllowingActivation() const { return allowActivation; }
    /// The level being streamed in, or null.
    HolmData* loadingNextHolm() const { return _loadingNextHolm.Get(); }
    bool IsLoadingLevel() const { return levelLoadingRoutine.IsRunning(); }

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("intConstellationLevel", intConstellationLevel);
        v("triggerFromMap", triggerFromMap);
        v("beginHolmTransition", beginHolmTransition);
        v("intRemainingLevels", intRemainingLevels);
        v("resolveConstellationButton", resolveConstellationButton);
        v("starClusterController", starClusterController);
        v("snapshotAnimator", snapshotAnimator);
        v("explodeTrigger", explodeTrigger);
        v("fromMapTrigger", fromMapTrigger);
    }

    /// The finished level, as the transition starts.
    static inline engine::Event<HolmData*> OnBeganConstellationTransition;
    /// Raised by the constellation animation through `SnapshotFadeIn`.
    static inline engine::Event<> OnSnapshotFadeIn;
    /// The snapshot's resolve hold has completed.
    static inline engine::Event<> OnSnapshotResolve;
    /// While the resolve button is held: the part of the hold done, 0..1.
    static inline engine::Event<float>& OnSnapshotResolutionChanged =
        GameFlowSignals::OnSnapshotResolutionChanged;
    /// A level became the current level.
    static inline engine::Event<HolmData*, LoadState>& OnLoadedNewHolm = GameFlowSignals::OnLoadedNewHolm;

    /// The constellation's animator; defaults to the one on the same object.
    engine::Ref<engine::Animator> animator;
    /// Animator parameter hashes (0: none).
    int32_t intConstellationLevel = 0;
    int32_t triggerFromMap = 0;
    int32_t beginHolmTransition = 0;
    int32_t intRemainingLevels = engine::Animator::StringToHash("LevelsRemaining");
    /// The press-and-hold button that resolves a snapshot; defaults to the one on the same object.
    engine::Ref<PressAndHoldButton> resolveConstellationButton;
    /// The memory's star cluster; may be none.
    engine::Ref<HolmStarClusterGroup> starClusterController;
    engine::Ref<engine::Animator> snapshotAnimator;
    /// Trigger names on `snapshotAnimator`.
    std::string explodeTrigger = "Explode";
    std::string fromMapTrigger = "FromMap";

private:
    engine::Routine RunUnloadingTask(engine::Ref<HolmData> oldHolm, engine::Ref<HolmData> nextHolm);
    void OnActChanged(Act act);
    void OnResolveComplete(PressAndHoldButton* button, float heldSeconds);
    void OnResolveHeld(PressAndHoldButton* button, float heldSeconds);
    void SetConstellationLevelFor(const HolmData* holm);
    /// Ends the routine's bookkeeping: no state, bundle unloads allowed again.
    void EndLoading();

    engine::RoutineHandle levelLoadingRoutine;
    State _currentState = State::NONE;
    /// While false the next level's scene is loaded but held back from activating.
    bool allowActivation = false;
    engine::Ref<HolmData> _loadingNextHolm;
    bool subscribed = false;
    /// The button whose events are heard.
    engine::Ref<PressAndHoldButton> listenedButton;
    /// The part of the resolve hold last reported.
    float lastResolution = 0.0f;
};
ENUM_NAMES(HolmConstellation::State, NONE, UnloadingOldLevel, Loading)

}  // namespace holms
