/*
 * Moves stage time towards the selected map marker and tells the rest of the map when a journey
 * begins and ends. `InitialiseSelectedHolm` installs this object as the default stage time
 * controller, after which `GetTargetStageTime` supplies the next time, either from a custom tween
 * or by easing towards the selection. Marker events change the selection, and the easing picks up
 * the new target by itself. `wasMoving` turns the moving test into single departure and arrival
 * events, with marker interaction blocked in between. On destruction the selected level is stored
 * as the last one played.
 */
#include "flow/map/GameLevelsInputController.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameStateManager.h"
#include "flow/Progression.h"
#include "flow/levels/HolmData.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/math/MathUtils.h"
#include "input/InputManager.h"
#include "input/MappedInput.h"
#include "stagetime/StageTimeManager.h"
#include "ui/widgets/EventSystemSelectionUtils.h"

namespace holms
{
HolmReferenceObject* GameLevelsInputController::InputTweenData::GetTargetHolm() const
{
    return holm.Get();
}

HolmReferenceObject* GameLevelsInputController::selectedHolm() const
{
    return _selectedHolm.Get();
}

void GameLevelsInputController::selectedHolm(HolmReferenceObject* value)
{
    _selectedHolm.Reset(value);
}

float GameLevelsInputController::InputTweenData::GetCurrentRatio() const
{
    // Progress is clamped before the curve sees it: 0.5 s into 2 s evaluates the curve at 0.25. A
    // duration of zero or less counts as finished, which also avoids dividing by zero.
    return curve.Evaluate(_duration > 0.0f ? std::clamp(time / _duration, 0.0f, 1.0f) : 1.0f);
}

bool GameLevelsInputController::InputTweenData::Tick(float dt, float& stageTime)
{
    time += dt;
    // Written on the finishing tick too. With duration 1, time 0.9 and a step of 0.2 the ratio is
    // taken at 1, so the tween lands on its end value and then returns false.
    stageTime = target.GetValue(GetCurrentRatio());
    return time < _duration;
}

void GameLevelsInputController::Start()
{
    wasMoving = false;
    // The block is not tied to one instance, and `OnDestroy` does not lift it. A controller
    // destroyed in mid-journey can leave it set, so each new one starts by clearing it.
    SelectableInteractiveObject::UnblockInteraction();
    if (InputManager* input = InputManager::instance())
        input->ResetInputBlock();
    HolmReferenceObject::OnBecameInteractable.Add(this,
                                                  &GameLevelsInputController::OnMarkerBecameInteractable);
    HolmReferenceObject::OnBecameUninteractable.Add(this, &GameLevelsInputController::OnMarkerIgnored);
    HolmReferenceObject::OnDiscoveredNewLevel.Add(this, &GameLevelsInputController::OnMarkerIgnored);
    EventExtensions::CallSafe(OnEnteredWorldMap);
}

void GameLevelsInputController::OnDestroy()
{
    HolmReferenceObject::OnBecameInteractable.Remove(this,
                                                     &GameLevelsInputController::OnMarkerBecameInteractable);
    HolmReferenceObject::OnBecameUninteractable.Remove(this, &GameLevelsInputController::OnMarkerIgnored);
    HolmReferenceObject::OnDiscoveredNewLevel.Remove(this, &GameLevelsInputController::OnMarkerIgnored);
    const HolmReferenceObject* selected = selectedHolm();
    // With nothing selected the stored last level stays as it was.
    if (!selected)
        return;
    int32_t last = selected->LevelId();
    // A snapshot is never stored as the last level played: the memory's second marker stands for it.
    if (selected->IsSnapshot())
    {
        // If the memory has no second marker, the snapshot's own id is kept.
        const MemoryCluster* cluster = selected->memory();
        if (cluster && cluster->holms.size() > 1 && cluster->holms[1])
            last = cluster->holms[1]->LevelId();
    }
    Progression::activePlayerData().gameProgression.LastLevelPlayed(last);
}

void GameLevelsInputController::InitialiseSelectedHolm(HolmReferenceObject* holm)
{
    if (!holm)
        return;
    const MemoryCluster* cluster = holm->memory();
    // The final memory is entered at its first marker, whichever of its markers was asked for; if
    // it has none, the given one stays.
    if (cluster && cluster->IsFinalMemory())
        if (HolmReferenceObject* first = cluster->FirstHolm())
            holm = first;
    // Selected first, so that the selection change of the first selection carries no previous marker.
    if (SelectableInteractiveObject* selectable = holm->selectable.Get())
        selectable->Select();
    // Set directly as well, so that a marker without a selectable still becomes the selection.
    selectedHolm(holm);
    holm->SnapSelect();
    if (StageTimeManager* manager = StageTimeManager::instance())
    {
        manager->SetDefaultTimeController(StageTimeControllerRef(static_cast<IStageTimeController*>(this)));
        // Putting the clock on the marker's arrival time makes the first distance zero, so opening
        // the map does not count as a journey.
        if (ConcreteTimeData* clock = manager->GetClock(TimeType::StageTime))
            clock->SetTime(holm->arrivalTime(), 0.0f);
    }
    EventExtensions::CallSafe(OnInitialisedSelection, selectedHolm());
}

void GameLevelsInputController::SelectNewHolm(HolmReferenceObject* holm, const engine::AnimationCurve& curve,
                                              float duration)
{
    if (!holm)
        return;
    auto tween = std::make_shared<InputTweenData>();
    tween->holm.Reset(holm);
    // Both ends are fixed now: the journey runs from the present stage time to the arrival time,
    // and the curve's ratio picks the point between them.
    tween->target = FloatRange(StageTimeManager::GetTime(TimeType::StageTime), holm->arrivalTime());
    tween->curve = curve;
    tween->_duration = duration;
    // The marker is selected only when the tween ends, so until then the selection normally
    // remains the marker being left.
    tween->onFinished = SelectOnFinish(holm);
    SelectNewHolm(holm, std::move(tween), 1.0f);
}

std::function<void()> GameLevelsInputController::SelectOnFinish(HolmReferenceObject* holm)
{
    // Keeps a `Ref` and looks the marker up when the tween ends; if it yields nothing by then,
    // nothing is selected.
    return [target = engine::Ref<HolmReferenceObject>(holm)]
    {
        if (HolmReferenceObject* marker = target.Get())
            marker->Select();
    };
}

void GameLevelsInputController::SelectNewHolm(HolmReferenceObject* holm,
                                              std::shared_ptr<ITweenData> tweenData, float animDelay)
{
    // Replaces a running tween without calling its finish callback. A null tween is accepted: the
    // event then reports duration 0 and the easing takes over.
    customTween = std::move(tweenData);
    EventExtensions::CallSafe(OnBeginCustomTransition, holm, customTween ? customTween->duration() : 0.0f,
                              animDelay);
}

float GameLevelsInputController::GetSelectedHolmTimePosition() const
{
    const HolmReferenceObject* selected = selectedHolm();
    return selected ? selected->arrivalTime() : 0.0f;
}

float GameLevelsInputController::GetTargetStageTime(TimeType, float currentStageTime, FloatRange)
{
    const float dt = engine::Time::GetDeltaTime();
    if (customTween)
    {
        // Starts from the current time, so a tween that writes nothing leaves the clock where it
        // is.
        float stageTime = currentStageTime;
        // Held: the tween's finish may install another tween.
        std::shared_ptr<ITweenData> running = customTween;
        bool moving = running->Tick(dt, stageTime);
        if (!moving)
        {
            // Cleared before the finish callback runs, so that a tween installed by the callback
            // is not wiped. The comparison protects one that was installed during the tick.
            if (customTween == running)
                customTween.reset();
            EventExtensions::CallSafe(running->OnFinished());
            // A tween may hand the last stretch to the selection easing (a swipe's ends a second short):
            // the journey goes on until the boat is within reach of the selection, so that it arrives
            // once rather than arriving, setting off again and arriving a second time.
            if (!customTween)
                if (const HolmReferenceObject* selected = selectedHolm())
                    moving = !MathUtils::Almost(selected->arrivalTime(), stageTime, timeToAllowSelection);
        }
        SetIsTransitioningBetweenSequences(moving);
        return stageTime;
    }
    const HolmReferenceObject* selected = selectedHolm();
    if (!selected)
        return currentStageTime;
    const float p = selected->arrivalTime();
    const float s = currentStageTime;
    // Judged by the distance before this step, so arrival is reported on the call after the one
    // that came within reach.
    SetIsTransitioningBetweenSequences(!MathUtils::Almost(p, s, timeToAllowSelection));
    const float l = engine::Mathf::Lerp(s, p, lerpStrength * dt);
    const float limit = MaxSpeed * dt;
    // The eased step shrinks with distance and the limit keeps long journeys from racing. From 10
    // towards 20 with a factor of 0.1 the eased step is 1; a limit of 0.5 cuts it to 0.5 and
    // returns 10.5. The clamp works in both directions.
    return s + std::clamp(l - s, -limit, limit);
}

void GameLevelsInputController::Update()
{
    InputManager* input = InputManager::instance();
    if (input && !input->isFocused() && !input->IsBlocked())
        input->HandleStandardSubmitCancelMenuInput();
    HolmReferenceObject* selected = selectedHolm();
    // Selection is restored only once the player uses selection input, and never while paused, so
    // a lost selection does not jump back unasked.
    if (selected && EventSystemSelectionUtils::IsSelectionInvalid(engine::EventSystem::current()) &&
        !GameStateManager::IsPaused() && MappedInput::HasUISelectionInput(0.1f))
        if (SelectableInteractiveObject* selectable = selected->selectable.Get())
            selectable->Select();
}

void GameLevelsInputController::OnMarkerBecameInteractable(HolmReferenceObject* holm)
{
    HolmReferenceObject* previous = selectedHolm();
    // Stored before the event, so that a listener asking this controller already sees the new
    // marker. `previous` is null for the first selection.
    selectedHolm(holm);
    if (!OnSelectedNewLevelIndex.IsEmpty())
        OnSelectedNewLevelIndex.Raise(previous, holm);
}

void GameLevelsInputController::SetIsTransitioningBetweenSequences(bool moving)
{
    // Called on every time request, so only changes may pass: moving, moving, still gives one
    // departure and one arrival.
    if (moving == wasMoving)
        return;
    wasMoving = moving;
    if (moving)
    {
        SelectableInteractiveObject::BlockInteraction();
        // For a journey made by easing this is the destination. For one made by a curve tween the
        // destination is not selected yet, so it is normally the marker being left.
        EventExtensions::CallSafe(OnFlipToNewSequence, selectedHolm());
    }
    else
    {
        SelectableInteractiveObject::UnblockInteraction();
        EventExtensions::CallSafe(OnArrivedAtNewSequence, selectedHolm());
    }
}

}  // namespace holms
