#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "foundation/game/GameFlowSignals.h"
#include "foundation/math/FloatRange.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
class GameLevelsManager;
class HolmReferenceObject;

/// A custom journey of the map's boat to another marker: while it runs it alone sets stage time.
class ITweenData
{
public:
    virtual ~ITweenData() = default;
    virtual HolmReferenceObject* GetTargetHolm() const = 0;
    /// Progress 0..1.
    virtual float GetCurrentRatio() const = 0;
    /// Advances by `dt`, writes the stage time to use and answers whether it is still moving.
    virtual bool Tick(float dt, float& stageTime) = 0;
    virtual float duration() const = 0;
    /// Called once when the tween ends.
    virtual const std::function<void()>& OnFinished() const = 0;
};

/// The overworld map's default stage-time controller and the owner of its selection. On the map stage
/// time is the boat's journey along the route: each memory is reached at its `arrivalTime`, so this
/// controller eases stage time towards the selected memory's arrival time, runs the custom tweens that
/// carry the boat to another memory, and raises the map's selection and journey events.
class GameLevelsInputController : public engine::Behaviour, public IStageTimeController
{
public:
    /// An eased journey from the stage time at its start to the target memory's arrival time.
    class InputTweenData : public ITweenData
    {
    public:
        HolmReferenceObject* GetTargetHolm() const override;
        float GetCurrentRatio() const override;
        bool Tick(float dt, float& stageTime) override;
        float duration() const override { return _duration; }
        const std::function<void()>& OnFinished() const override { return onFinished; }

        engine::Ref<HolmReferenceObject> holm;
        FloatRange target;
        engine::AnimationCurve curve;
        float _duration = 0.0f;
        float time = 0.0f;
        std::function<void()> onFinished;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The first selection of a map visit: the boat is placed at its memory without travelling.
    void InitialiseSelectedHolm(HolmReferenceObject* holm);
    /// Travels to a marker by an eased tween; the marker is selected when the tween ends.
    void SelectNewHolm(HolmReferenceObject* holm, const engine::AnimationCurve& curve, float duration);
    /// The finish of a journey to `holm`: it selects the marker, when it still exists.
    static std::function<void()> SelectOnFinish(HolmReferenceObject* holm);
    /// Installs a custom tween (replacing a running one without finishing it).
    void SelectNewHolm(HolmReferenceObject* holm, std::shared_ptr<ITweenData> tweenData, float animDelay);

    HolmReferenceObject* selectedHolm() const;
    void selectedHolm(HolmReferenceObject* value);
    /// The selected marker's memory arrival time; 0 without a selection.
    float GetSelectedHolmTimePosition() const;
    bool IsCustomTweening() const { return customTween != nullptr; }
    float GetCustomTweenRatio() const { return customTween ? customTween->GetCurrentRatio() : 0.0f; }
    HolmReferenceObject* GetCustomTweenTarget() const
    {
        return customTween ? customTween->GetTargetHolm() : nullptr;
    }
    bool isTravelling() const { return wasMoving; }

    bool isFocused() const override { return _isFocused; }
    void isFocused(bool value) override { _isFocused = value; }
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    void CleanUp() override {}
    void OnPostUpdate(float) override {}

    template <class V>
    void Fields(V& v)
    {
        v("manager", manager);
        v("MaxSpeed", MaxSpeed);
        v("lerpStrength", lerpStrength);
        v("timeToAllowSelection", timeToAllowSelection);
    }

    engine::Ref<GameLevelsManager> manager;
    /// Largest change of stage time per second while easing to the selection.
    float MaxSpeed = 5.0f;
    /// Each frame covers this times the frame delta of the remaining gap.
    float lerpStrength = 3.0f;
    /// Stage-time window around the selected memory's arrival time inside which the boat has arrived.
    float timeToAllowSelection = 0.4f;

    /// Raised on every selection change; `prev` is null for the first selection of a visit.
    static inline engine::Event<HolmReferenceObject*, HolmReferenceObject*> OnSelectedNewLevelIndex;
    /// The boat starts travelling.
    static inline engine::Event<HolmReferenceObject*> OnFlipToNewSequence;
    /// The boat has arrived.
    static inline engine::Event<HolmReferenceObject*> OnArrivedAtNewSequence;
    /// A custom tween towards the marker starts: its duration and the listeners' animation delay.
    static inline engine::Event<HolmReferenceObject*, float, float> OnBeginCustomTransition;
    /// The controller has started: the player is on the map.
    static inline engine::Event<>& OnEnteredWorldMap = GameFlowSignals::OnEnteredWorldMap;
    /// The first selection of a visit is in place.
    static inline engine::Event<HolmReferenceObject*> OnInitialisedSelection;

private:
    void OnMarkerBecameInteractable(HolmReferenceObject* holm);
    void OnMarkerIgnored(HolmReferenceObject*) {}
    void SetIsTransitioningBetweenSequences(bool moving);

    bool _isFocused = false;
    engine::Ref<HolmReferenceObject> _selectedHolm;
    std::shared_ptr<ITweenData> customTween;
    bool wasMoving = false;
};

}  // namespace holms
