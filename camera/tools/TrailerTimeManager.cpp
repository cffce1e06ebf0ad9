/*
 * Derives stage time, glitch time, the active key and the camera weights from the real-time clock
 * once per Update. Both derived clocks are summed afresh from the key list each frame instead of
 * being advanced, so moving the slider backwards works like moving it forwards. The key list must
 * be in ascending start time, because the sum and the key search both stop at the first key not
 * yet reached. Key changes pass through SetActiveIndex, which notifies the state machines.
 */
#include "camera/tools/TrailerTimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/math/Mathf.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
namespace
{
// At 60 steps a second this covers 600 seconds of blend; a longer one is integrated in coarser
// steps.
constexpr int kMaxBlendSteps = 36000;
}  // namespace

// ---- Keys ----

float TrailerTimeManager::TimeKey::StageTimeSettings::CalculateBlendTime(float previousSpeed,
                                                                         float timeInState) const
{
    float blend = 0.0f;
    if (timeInState > 0.0f && duration > 0.0f)
    {
        const float e = std::clamp(timeInState / duration, 0.0f, 1.0f);
        // Held to a few minutes' frames: the curve is integrated over every one of them.
        const int steps = std::min(engine::Mathf::RoundToInt(e * 60.0f * duration), kMaxBlendSteps);
        // The integral divided by e is the curve's mean so far, which gives the mean speed. From
        // speed 1 to 3 over 2 seconds on a straight curve, 1 second in: e = 0.5, the mean is 0.125
        // / 0.5 = 0.25, the speed 1.5 and the blend 1.5. With one step or none, the previous speed
        // is close enough.
        float meanSpeed = previousSpeed;
        if (steps > 1)
            meanSpeed = previousSpeed + (AnimationCurveUtils::IntegrateCurve(curve, 0.0f, e, steps) / e) *
                                            (speed - previousSpeed);
        blend = e * duration * meanSpeed;
    }
    return blend + std::max(0.0f, timeInState - duration) * speed;
}

float TrailerTimeManager::TimeKey::GetTimeDuration(const StageTimeSettings& settings, float preCachedDuration,
                                                   float previousSpeed, float timeInState)
{
    if (timeInState < settings.duration)
        return settings.CalculateBlendTime(previousSpeed, timeInState);
    // Saves integrating the whole blend each frame. The stored amount has to equal what
    // CalculateBlendTime gives at the full duration, or the clock jumps as the blend ends.
    return preCachedDuration + (timeInState - settings.duration) * settings.speed;
}

// ---- Life ----

void TrailerTimeManager::Awake()
{
    for (TimeKey& key : keyFrames)
    {
        // A curve needs two keys to describe a change. The key's own glitch speed and duration are
        // replaced along with the curve.
        if (key.altTime.curve.GetKeys().size() <= 1)
        {
            key.altTime.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            key.altTime.speed = 1.0f;
            key.altTime.duration = 0.0f;
        }
    }
}

void TrailerTimeManager::OnEnable()
{
    _instance.Reset(this);
    isSingleton = true;
}

void TrailerTimeManager::OnDisable()
{
    // Another manager enabled later may have taken the slot, and it must keep it.
    if (_instance.Get() == this)
        _instance.Reset();
    isSingleton = false;
}

void TrailerTimeManager::Start()
{
    timeSlider = 0.0f;
    lastTimeValue = 0.0f;
    StageTimeManager::SetTime(TimeType::RealTime, 0.0f);
}

TrailerTimeManager* TrailerTimeManager::instance()
{
    if (!_instance)
        _instance.Reset(engine::FindObjectOfType<TrailerTimeManager>());
    return _instance.Get();
}

bool TrailerTimeManager::showTrailerTime() const
{
    const engine::CanvasGroup* canvas = debugCanvas.Get();
    return canvas && canvas->GetGameObject()->GetActiveInHierarchy();
}

void TrailerTimeManager::showTrailerTime(bool value) const
{
    if (engine::CanvasGroup* canvas = debugCanvas.Get())
        canvas->GetGameObject()->SetActive(value);
}

void TrailerTimeManager::SetActiveIndex(int value)
{
    if (value == activeIndex)
        return;
    // The old key's machine is told while activeIndex still holds the old key. The initial -1 is
    // out of range, so SafeSendEvent skips it and the first activation sends only the start event.
    SafeSendEvent(activeIndex, finishStateEvent);
    activeIndex = value;
    SafeSendEvent(activeIndex, startStateEvent);
}

void TrailerTimeManager::SafeSendEvent(int index, const std::string& eventName) const
{
    if (index < 0 || static_cast<size_t>(index) >= keyFrames.size())
        return;
    if (engine::StateMachine* machine = keyFrames[index].stateMachine.Get())
        machine->SendEvent(eventName);
}

// ---- Frame ----

void TrailerTimeManager::Update()
{
    float t = 0.0f;
    // An exact comparison works because the other branch stores the same t in both fields, so they
    // differ only when something else has written the slider.
    if (timeSlider != lastTimeValue)
    {
        // The operator moved the slider: the clock follows it until the slider is set back.
        StageTimeManager::SetTime(TimeType::RealTime, timeSlider);
        t = timeSlider;
    }
    else
    {
        t = StageTimeManager::GetTime(TimeType::RealTime);
        timeSlider = t;
        lastTimeValue = t;
    }
    float realTime = std::max(t, 0.0f);
    // The last key marks the loop's end: with it at 10, real time 23 becomes 3. The test for a
    // start above 0 keeps fmod from dividing by zero.
    if (loopTimers && !keyFrames.empty() && keyFrames.back().startTime > 0.0f)
        realTime = std::fmod(realTime, keyFrames.back().startTime);

    const float stage = CalculateStateStageTime(realTime, false);
    const float glitch = CalculateStateStageTime(realTime, true);
    // Events and weights go out before the two clocks are written, so a handler that runs at once
    // still reads the previous stage and glitch times.
    SetActiveIndex(GetFrameIndexForTime(realTime));
    UpdateCameraWeights(activeIndex, realTime);
    StageTimeManager::SetTime(TimeType::StageTime, stage);
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, glitch);
}

float TrailerTimeManager::CalculateStateStageTime(float realTime, bool alt) const
{
    float sum = 0.0f;
    for (size_t i = 0; i < keyFrames.size(); ++i)
    {
        const TimeKey& key = keyFrames[i];
        float timeInState = realTime - key.startTime;
        // A key that has ended adds only its own span. With keys at 0 (speed 1) and 10 (speed
        // 0.5), neither with a blend, real time 14 gives 10 + 4 * 0.5 = 12.
        if (i + 1 < keyFrames.size())
            timeInState = std::min(timeInState, keyFrames[i + 1].startTime - key.startTime);
        if (timeInState <= 0.0f)
            break;
        // The first key counts as its own predecessor, so its speed does not change during its
        // blend.
        const TimeKey& previous = keyFrames[i == 0 ? 0 : i - 1];
        const TimeKey::StageTimeSettings& settings = alt ? key.altTime : key.stageTime;
        const float previousSpeed = alt ? previous.altTime.speed : previous.stageTime.speed;
        sum += TimeKey::GetTimeDuration(settings, alt ? key.altBlendDuration : key.stageBlendDuration,
                                        previousSpeed, timeInState);
    }
    return std::max(0.0f, sum);
}

int TrailerTimeManager::GetFrameIndexForTime(float realTime) const
{
    const int count = static_cast<int>(keyFrames.size());
    for (int i = 0; i + 1 < count; ++i)
    {
        // The comparison is strict, so a key becomes active exactly at its start time.
        if (keyFrames[i + 1].startTime > realTime)
            return i;
    }
    return count - 1;
}

void TrailerTimeManager::UpdateCameraWeights(int index, float realTime)
{
    const int count = static_cast<int>(keyFrames.size());
    if (index < 0 || index >= count)
        return;
    const TimeKey& active = keyFrames[index];
    const TimeKey& previous = keyFrames[std::clamp(index - 1, 0, count - 1)];
    const float duration = active.camera.duration;
    const float t = realTime - active.startTime;
    float weight = 1.0f;
    float previousWeight = 0.0f;
    // A zero duration skips the division and gives the shot full weight at once. With a duration
    // of 2 and a straight curve, 0.5 seconds in gives weights of 0.25 and 0.75.
    if (duration > 0.0f && t < duration)
    {
        weight = active.camera.curve.Evaluate(t / duration);
        previousWeight = 1.0f - weight;
    }
    // The previous shot is written first because both keys can hold the same shot, as they do for
    // key 0; the active key's weight must be the one that stays.
    if (CameraShotData* shot = previous.camera.shot.Get())
        shot->weight = previousWeight;
    if (CameraShotData* shot = active.camera.shot.Get())
        shot->weight = weight;
}

}  // namespace holms
