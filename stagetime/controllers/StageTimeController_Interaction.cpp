/*
 * Drives the interaction cut-in as a small state machine over `activeState` and `playTime`, which
 * restarts at 0 in each state. GetTargetStageTime feeds the frame's delta to Step, which moves
 * through Entering, Active and Leaving, sets the camera power in the easing states and returns the
 * stage time. The getters derive progress from the same two fields, so listeners of the static
 * events read values that match the current step. Leaving ends in Finish, while a replaced
 * controller gets CleanUp directly; flags make both routes release the camera and input once.
 */
#include "stagetime/controllers/StageTimeController_Interaction.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeControllerHandler.h"

namespace holms
{
StageTimeController_Interaction::StageTimeInteractionSettings::StageTimeInteractionSettings()
    : inCurve(AnimationCurveUtils::EaseIn()),
      outCurve(AnimationCurveUtils::EaseOutDown()),
      letterboxCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f))
{
}

float StageTimeController_Interaction::StageTimeInteractionSettings::realDuration() const
{
    // An `animationDuration` of 1 at multiplier 2 gives 0.5 real seconds per easing phase. The
    // comparison also sends a multiplier that is not a number to 0.
    return animSpeedMultiplier > 0.0f ? animationDuration / animSpeedMultiplier : 0.0f;
}

StageTimeController_Interaction::StageTimeController_Interaction(const StageTimeInteractionSettings& settings,
                                                                 std::function<void()> onFinished,
                                                                 const engine::Object* owner)
    : data(settings), playTime(0.0f), stageTimeBegin(StageTimeManager::GetTime(TimeType::StageTime))
{
    finishedSubscription = SubscribeControllerHandler(OnFinished, std::move(onFinished), owner);
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::CINEMATIC);
    if (ICameraTakeover* camera = ICameraTakeover::registered())
        cameraOverride = camera->PushFocusOverride(overrideName, data.cameraData);
    else
        engine::LogWarning("StageTimeController_Interaction: no camera director to cut in");
    // Raised last, so listeners find input blocked, the override requested and `stageTimeBegin`
    // set, and can call the progress getters straight away.
    EventExtensions::CallSafe(OnInteractionStarted, this);
}

float StageTimeController_Interaction::PhaseRatio() const
{
    const float duration = data.realDuration();
    return duration > 0.0f ? playTime / duration : 0.0f;
}

float StageTimeController_Interaction::GetTargetStageTime(TimeType /*timeType*/, float currentStageTime,
                                                          FloatRange /*stageTimeLimits*/)
{
    return Step(engine::Time::GetDeltaTime(), currentStageTime);
}

float StageTimeController_Interaction::Step(float deltaTime, float currentStageTime)
{
    const float duration = data.realDuration();
    // Without a positive speed the easing phases have no length: they end in their first timed frame.
    const bool timeless = !(data.animSpeedMultiplier > 0.0f);
    switch (activeState)
    {
        case State::Entering:
            playTime += deltaTime;
            // Time beyond the end of a phase is dropped, not carried over. With a duration of 1,
            // `playTime` 0.99 and a delta of 0.02 give 1.01, and Active then starts from 0.
            if (timeless ? playTime > 0.0f : playTime > duration)
            {
                playTime = 0.0f;
                activeState = State::Active;
                EventExtensions::CallSafe(OnInteractionBecameActive, this);
                // Runs the new state in the same frame so that it supplies the stage time. The
                // delta is 0 because this frame's time has already been counted; at `playTime` 0
                // Leaving cannot finish, which ends the recursion there at the latest.
                return Step(0.0f, currentStageTime);
            }
            // The camera blend curve spans both easing phases: Entering covers its first half and
            // Leaving its second. Halfway through, Entering reads it at 0.25 and Leaving at 0.75;
            // during the hold the power stays as last set.
            SetCameraPower(engine::Mathf::Lerp(0.0f, 0.5f, PhaseRatio()));
            return stageTimeBegin + data.animationDuration * data.inCurve.Evaluate(PhaseRatio());
        case State::Active:
            playTime += deltaTime;
            if (playTime <= data.pauseDuration)
                return stageTimeBegin + data.animationDuration;
            playTime = 0.0f;
            activeState = State::Leaving;
            EventExtensions::CallSafe(OnInteractionEndedActive, this);
            return Step(0.0f, currentStageTime);
        case State::Leaving:
            playTime += deltaTime;
            if (timeless ? playTime > 0.0f : playTime > duration)
            {
                Finish();
                // Returns the exact starting time whatever value `outCurve` ends on. The member is
                // read after Finish, so the controller has to outlive being taken off the manager.
                return stageTimeBegin;
            }
            SetCameraPower(engine::Mathf::Lerp(0.5f, 1.0f, PhaseRatio()));
            return stageTimeBegin + data.animationDuration * data.outCurve.Evaluate(PhaseRatio());
    }
    // Reached only when `activeState` holds a value outside the enum; stage time then stays where
    // it is.
    engine::LogError("BAD");
    return currentStageTime;
}

void StageTimeController_Interaction::OnPostUpdate(float /*currentStageTime*/)
{
    // The frame that finishes the interaction still reaches here; the listener has been told it ended.
    if (!cleanedUp)
        EventExtensions::CallSafe(OnInteractionUpdated, this);
}

void StageTimeController_Interaction::SetCameraPower(float ratio)
{
    if (ICameraTakeover* camera = ICameraTakeover::registered())
        camera->SetOverridePower(overrideName, data.cameraData.cameraBlendCurve.Evaluate(ratio));
}

void StageTimeController_Interaction::Finish()
{
    // Released before the pop, so the clean-up that follows finds `overridePopped` set and leaves
    // the camera alone.
    ReleaseCameraOverride();
    StageTimeManager::PopTimeControllerIfPushed(*this);
}

void StageTimeController_Interaction::ReleaseCameraOverride()
{
    if (overridePopped)
        return;
    overridePopped = true;
    if (ICameraTakeover* camera = ICameraTakeover::registered())
        camera->PopCameraOverride(cameraOverride);
}

void StageTimeController_Interaction::CleanUp()
{
    if (cleanedUp)
        return;
    // Set before the events below, so a listener calling CleanUp again does nothing, and
    // OnPostUpdate stops raising updates.
    cleanedUp = true;
    // Replaced by another push before finishing: the camera must not stay on this override.
    ReleaseCameraOverride();
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::CINEMATIC);
    // The static event comes before this controller's own callback. If that callback starts
    // another interaction, its start event then follows this finish, and a summary reset on finish
    // does not wipe the new values.
    EventExtensions::CallSafe(OnInteractionFinished, this);
    EventExtensions::CallSafe(OnFinished);
}

// Adds the lengths of the finished states to `playTime`. With easing phases of 1 second and a
// pause of 0.2, 0.1 into Active gives 1.1 and 0.5 into Leaving gives 1.7, out of a total of 2.2.
float StageTimeController_Interaction::GetTimeElapsed() const
{
    const float duration = data.realDuration();
    switch (activeState)
    {
        case State::Active:
            return duration + playTime;
        case State::Leaving:
            return duration + data.pauseDuration + playTime;
        case State::Entering:
            break;
    }
    return playTime;
}

float StageTimeController_Interaction::GetTotalPlayTime() const
{
    return 2.0f * data.realDuration() + data.pauseDuration;
}

float StageTimeController_Interaction::GetPlayRatio() const
{
    const float total = GetTotalPlayTime();
    return total > 0.0f ? GetTimeElapsed() / total : 0.0f;
}

float StageTimeController_Interaction::GetStageTimeRatio() const
{
    switch (activeState)
    {
        case State::Active:
            return 1.0f;
        case State::Leaving:
            return data.outCurve.Evaluate(PhaseRatio());
        case State::Entering:
            break;
    }
    return data.inCurve.Evaluate(PhaseRatio());
}

float StageTimeController_Interaction::GetStageTimeOffset() const
{
    // Added to `stageTimeBegin`, this matches what Step returns for the same state and `playTime`,
    // so a change to either formula has to be made in both.
    return data.animationDuration * GetStageTimeRatio();
}

float StageTimeController_Interaction::CalculateStageTime(float ratio) const
{
    return stageTimeBegin + data.realDuration() * ratio;
}

// The texture alone decides: ColorGradeStageTimeBlock takes both texture and strength from the
// interaction when one is set, and otherwise carries on with its own blend.
bool StageTimeController_Interaction::OverrideColorGrade() const
{
    return data.colorGradeTexureOverride.Get() != nullptr;
}

engine::Texture* StageTimeController_Interaction::GetColorGradeTexture() const
{
    return data.colorGradeTexureOverride.Get();
}

float StageTimeController_Interaction::GetColorGradeStrength() const
{
    return data.colorGradePower.Evaluate(PhaseRatio());
}

}  // namespace holms
