#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/fsm/StateMachine.h"
#include "engine/routine/Routine.h"
#include "foundation/activation/IActivated.h"
#include "foundation/editor/IEditModeBehaviour.h"
#include "stagetime/animation/LoopingAnimState.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
class CharacterAnimator;

/// A small creature that keeps its own rhythm in real time. It rests at one of its sitting times; while
/// activated it stands up and hops along its path from sitting time to sitting time by forcing its
/// controller's time; deactivated, it finishes the hop, sits down and plays its resting loop. Every
/// change of state is sent to a state machine as a named event for the level's scripting.
class LoopingRealtimeSTOC : public engine::Behaviour, public IActivated, public IEditModeBehaviour
{
public:
    using Callback = std::function<void()>;

    void Start() override;

    bool isActivated() const override { return _isActivated; }
    /// Raises `OnActivated` or `OnDeactivated` when the value changes.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    LoopingAnimState animState() const { return _animState; }
    /// Stores the state and sends its event.
    void SetAnimState(LoopingAnimState value);
    void SendEventToFSM(LoopingAnimState state);

    void LoopingRealtimeSTOC_OnActivated();
    void FinishedStandup();
    void FinishedSitdown();
    void FinishedJump();
    void DoDeactivatedLoop();
    /// Starts the hop from the current sitting time to the next; an empty handle without sitting times.
    engine::RoutineHandle DoNextJump();

    engine::Routine StandUp(Callback OnFinished);
    engine::Routine SitDown(Callback OnFinished);
    engine::Routine JumpTo(float fromTime, float nextTime, Callback OnFinished);

    template <class V>
    void Fields(V& v)
    {
        v("_animState", _animState);
        v("controller", controller);
        v("manualTime", manualTime);
        v("speed", speed);
        v("setRealtimeAnimationSpeedOnStart", setRealtimeAnimationSpeedOnStart);
        v("character", character);
        v("sittingTimes", sittingTimes);
        v("loopDuration", loopDuration);
        v("deactivateAnim", deactivateAnim);
        v("activateAnim", activateAnim);
        v("deactivatedLoopAnim", deactivatedLoopAnim);
        v("currentLandingPoint", currentLandingPoint);
        v("targetFSM", targetFSM);
        v("eventOnEnterRest", eventOnEnterRest);
        v("eventOnDidRest", eventOnDidRest);
        v("eventOnBeginWake", eventOnBeginWake);
        v("eventOnFullyWoke", eventOnFullyWoke);
        v("_isActivated", _isActivated);
    }

    LoopingAnimState _animState = LoopingAnimState::Deactivated;
    engine::Ref<StageTimeObjectController> controller;
    /// Controller seconds forced onto the controller.
    float manualTime = 0.0f;
    /// Controller seconds per real second while hopping.
    float speed = 1.0f;
    float setRealtimeAnimationSpeedOnStart = 1.0f;
    engine::Ref<Character> character;
    /// Resting points as controller times, in hop order; must not be empty.
    std::vector<float> sittingTimes;
    /// One lap of the path, controller seconds.
    float loopDuration = 0.0f;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    int32_t deactivateAnim = 0;
    int32_t activateAnim = 0;
    int32_t deactivatedLoopAnim = 0;
    engine::RoutineHandle activeRoutine;
    /// The resting point the creature is at or hopping from (used wrapped).
    int32_t currentLandingPoint = 0;
    engine::Ref<engine::StateMachine> targetFSM;
    std::string eventOnEnterRest = "EnterRest";
    std::string eventOnDidRest = "DidRest";
    std::string eventOnBeginWake = "BeginWake";
    std::string eventOnFullyWoke = "FullyWoke";
    bool _isActivated = true;

private:
    CharacterAnimator* GetAnimator() const;
    /// Plays a one-shot real-time animation calling `OnFinished` at its end, and poses it at once.
    void PlayOnce(int32_t animation, Callback OnFinished);
    /// A callback that reaches this component only while it exists.
    Callback Bound(void (LoopingRealtimeSTOC::*handler)());
    float SittingTime(int32_t index) const;
    bool HasSittingTimes() const;

    engine::Subscription activatedSubscription;
    mutable bool reportedNoSittingTimes = false;
};

}  // namespace holms
