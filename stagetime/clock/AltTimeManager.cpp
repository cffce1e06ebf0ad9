/*
 * Switches the level into glitch time and back with two routines, one fading the camera's glitch
 * layer, the other moving the glitch clock to its end target. Start creates the two clock blocks
 * and OnDestroy removes them. BeginGlitchTime pushes the input manager as glitch controller and
 * blocks input until the camera blend's callback frees it; ExitGlitchTime pops the controller,
 * lets listeners choose the target and starts both blends. Both routines keep a handle that is
 * stopped before a new one replaces it, so two blends do not write the same value at once.
 */
#include "stagetime/clock/AltTimeManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/ConcreteTimeData.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/ICameraTakeover.h"

namespace holms
{
namespace
{
// Looked up afresh at every use, because a blend runs over many frames and the manager may be gone
// by then; callers must accept null.
ConcreteTimeData* GlitchClock()
{
    StageTimeManager* manager = StageTimeManager::instance();
    return manager ? manager->GetClock(TimeType::AltTime_Glitch) : nullptr;
}

void SetCameraWeights(float weight)
{
    if (ICameraTakeover* camera = ICameraTakeover::registered())
        camera->SetGlitchLayerWeights(weight);
}
}  // namespace

AltTimeManager::GlitchTimeBlendingSettings AltTimeManager::GlitchTimeBlendingSettings::Default()
{
    GlitchTimeBlendingSettings settings;
    settings.cameraIn = AnimationCurveUtils::EaseIn();
    settings.cameraOut = AnimationCurveUtils::EaseOutDown();
    return settings;
}

AltTimeManager::GlitchTimeBlendingSettings AltTimeManager::glitchSettings() const
{
    if (overrideGlobalSettings)
        return customGlitchSettings;
    if (const GlitchTimeBlendingSettings* global = globalGlitchSettings ? globalGlitchSettings() : nullptr)
        return *global;
    return GlitchTimeBlendingSettings::Default();
}

void AltTimeManager::Start()
{
    // The registry is shared, so this object adds one only when none exists yet.
    if (!StageTimeBlockers::HasInstance())
        GetGameObject()->AddComponent<StageTimeBlockers>();
    if (StageTimeBlockers* registry = StageTimeBlockers::instance())
    {
        backwardBlock = registry->CreateTimeBlock(TimeType::AltTime_Glitch, Direction::Backwards, 0.0f,
                                                  endOfTimePushback);
        // With an end block of 10 and a pushback of 0.1 the block stands at 10.1 and its soft span
        // reaches back to 10, where resistance begins.
        forwardBlock = registry->CreateTimeBlock(TimeType::AltTime_Glitch, Direction::Forwards,
                                                 glitchTimeEndBlock + endOfTimePushback, endOfTimePushback);
    }
    SetCameraWeights(0.0f);
    IsActive = false;
}

void AltTimeManager::OnDestroy()
{
    StopCameraTask();
    StopTimeFudgeTask();
    IsActive = false;
    // The registry outlives levels; the blocks of a level that is gone must not fence the next one in.
    if (StageTimeBlockers* registry = StageTimeBlockers::instance())
    {
        if (backwardBlock)
            registry->RemoveBlock(TimeType::AltTime_Glitch, backwardBlock.get());
        if (forwardBlock)
            registry->RemoveBlock(TimeType::AltTime_Glitch, forwardBlock.get());
    }
    // Released only after the removal above, which identifies the blocks by their address.
    backwardBlock.reset();
    forwardBlock.reset();
}

void AltTimeManager::BeginGlitchTime(std::function<void()> OnFinished)
{
    IsActive = true;
    HolmInputManager* input = HolmInputManager::instance();
    StageTimeManager* manager = StageTimeManager::instance();
    if (manager && input)
        manager->PushGlitchController(StageTimeControllerRef(static_cast<IStageTimeController*>(input)));
    if (input)
        input->BlockInput(InputManager::BlockReason::ALT_TIME);

    // Runs when the blend ends, frames later, so it fetches the input manager again instead of
    // keeping the pointer from now. Input is freed before the caller's callback, which can
    // therefore rely on it.
    std::function<void()> completed = [OnFinished = std::move(OnFinished)]
    {
        if (HolmInputManager* level = HolmInputManager::instance())
            level->UnblockInput(InputManager::BlockReason::ALT_TIME);
        EventExtensions::CallSafe(OnFinished);
    };

    const GlitchTimeBlendingSettings settings = glitchSettings();
    // An exit blend still under way would go on writing the glitch clock against the new
    // controller.
    StopTimeFudgeTask();
    StopCameraTask();
    cameraTask = StartRoutine(BlendCameraTask(settings.cameraIn, settings.blendInTime, std::move(completed)));
    EventExtensions::CallSafe(OnEnabledGlitchTime);
}

void AltTimeManager::ExitGlitchTime()
{
    IsActive = false;
    if (StageTimeManager* manager = StageTimeManager::instance())
        manager->PopGlitchController(HolmInputManager::instance());
    const float endedAtTime = StageTimeManager::GetTime(TimeType::AltTime_Glitch);
    // Preset so that without listeners the blend runs from the current time to itself and the
    // clock holds still.
    float target = endedAtTime;
    if (!OnDisabledGlitchTime.IsEmpty())
        OnDisabledGlitchTime.Raise(endedAtTime, target);
    DoBlendOutTask(target);
}

void AltTimeManager::DoBlendOutTask(float blendGlitchTime)
{
    const GlitchTimeBlendingSettings settings = glitchSettings();
    StopCameraTask();
    // Camera and clock blends share blendOutTime, so they run for the same span.
    cameraTask = StartRoutine(BlendCameraTask(settings.cameraOut, settings.blendOutTime, {}));
    StopTimeFudgeTask();
    timeFudgeTask = StartRoutine(BlendGlitchTimeTask(blendGlitchTime, settings.blendOutTime));
}

// The curve and callback are taken by value: the coroutine outlives the caller's local settings,
// and a reference would dangle after the first suspension.
engine::Routine AltTimeManager::BlendCameraTask(engine::AnimationCurve cameraCurve, float duration,
                                                std::function<void()> OnFinished)
{
    float elapsed = 0.0f;
    // A duration of zero skips the loop, so the division by it is not reached.
    while (elapsed < duration)
    {
        elapsed += engine::Time::GetDeltaTime();
        SetCameraWeights(cameraCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
    EventExtensions::CallSafe(OnFinished);
    cameraTask = engine::RoutineHandle();
}

engine::Routine AltTimeManager::BlendGlitchTimeTask(float targetTime, float duration)
{
    const float from = StageTimeManager::GetTime(TimeType::AltTime_Glitch);
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        elapsed += engine::Time::GetDeltaTime();
        const float ratio = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Interpolates from the fixed start, not the current time: from 8 to 6 at ratio 0.25 gives
        // 7.5. The clamp on ratio makes the last step land on the target.
        if (ConcreteTimeData* clock = GlitchClock())
            clock->SetTime(from + (targetTime - from) * ratio);
        co_await engine::NextFrame{};
    }
    // SetTime left the last jump as the clock's delta; a zero tick clears it without moving the
    // time, so the clock reads as standing still.
    if (ConcreteTimeData* clock = GlitchClock())
        clock->Tick(0.0f);
    timeFudgeTask = engine::RoutineHandle();
}

void AltTimeManager::StopCameraTask()
{
    if (cameraTask.IsRunning())
        StopRoutine(cameraTask);
    cameraTask = engine::RoutineHandle();
}

void AltTimeManager::StopTimeFudgeTask()
{
    if (!timeFudgeTask.IsRunning())
        return;
    StopRoutine(timeFudgeTask);
    // Stopping midway skips the routine's own closing tick, so the leftover delta is cleared here.
    if (ConcreteTimeData* clock = GlitchClock())
        clock->Tick(0.0f);
    timeFudgeTask = engine::RoutineHandle();
}

}  // namespace holms
