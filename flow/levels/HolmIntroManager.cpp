/*
 * Runs the level's opening by acting as a temporary stage-time controller. An announcement from
 * the constellation, or `Start` when none came, leads to `BeginTransition`, which picks the intro
 * data and then either pushes this object onto the stage time manager or runs a camera-only
 * routine. While pushed, `GetTargetStageTime` advances the intro's own clock, moves the camera
 * layer and pops itself at the end; `CleanUp` then closes the intro off. Both routes share
 * `playTime`, and `quickIntro` decides which data every accessor reads.
 */
#include "flow/levels/HolmIntroManager.h"

#include <algorithm>

#include "camera/director/CameraController.h"
#include "camera/settings/CameraIntroData.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "flow/GameStateManager.h"
#include "flow/levels/ActManager.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
namespace
{
constexpr const char* kIntroBlockId = "Intro";
}  // namespace

void HolmIntroManager::Awake()
{
    SingletonBehaviour<HolmIntroManager>::Awake();
    // A duplicate instance never subscribes, so a level announcement starts a single intro.
    if (instance() != this)
        return;
    HolmConstellation::OnLoadedNewHolm.Add(this, &HolmIntroManager::OnLoadedNewHolm);
    subscribed = true;
}

void HolmIntroManager::Start()
{
    if (instance() != this)
        return;
    // Covers a level that was started without an announcement; `hasStarted` prevents a second
    // intro when one has already arrived.
    if (GameStateManager::IsInHolm() && !hasStarted)
        BeginTransition(true);
}

void HolmIntroManager::OnDestroy()
{
    if (subscribed)
        HolmConstellation::OnLoadedNewHolm.Remove(this, &HolmIntroManager::OnLoadedNewHolm);
    subscribed = false;
    // Destroyed in mid-intro, it must lift its own input block, since nothing would be left here
    // to do so.
    if (_isFocused)
        isFocused(false);
    SingletonBehaviour<HolmIntroManager>::OnDestroy();
}

void HolmIntroManager::OnLoadedNewHolm(HolmData*, HolmConstellation::LoadState loadState)
{
    BeginTransition(loadState == HolmConstellation::LoadState::Direct);
}

CameraIntroData* HolmIntroManager::introData() const
{
    // A direct start without special data falls back to the normal intro.
    if (quickIntro && _introDataSkipConstellation)
        return _introDataSkipConstellation.Get();
    return _introData.Get();
}

float HolmIntroManager::introRealDuration() const
{
    const CameraIntroData* data = introData();
    return data ? data->introRealDuration : 0.0f;
}

float HolmIntroManager::introStageTime() const
{
    const CameraIntroData* data = introData();
    return data ? data->introStageTime : 0.0f;
}

engine::AnimationCurve HolmIntroManager::stageTimeCurve() const
{
    const CameraIntroData* data = introData();
    return data ? data->stageTimeCurve : engine::AnimationCurve();
}

CameraPriorityLayer HolmIntroManager::cameraLayer() const
{
    const CameraIntroData* data = introData();
    // Falls back to the layer a default-constructed `CameraIntroData` carries, so the default is
    // defined in one place.
    return data ? data->cameraLayer : CameraIntroData().cameraLayer;
}

engine::AnimationCurve HolmIntroManager::cameraBlendCurve() const
{
    const CameraIntroData* data = introData();
    return data ? data->cameraBlendCurve : engine::AnimationCurve();
}

void HolmIntroManager::isFocused(bool value)
{
    // Recorded even when there is no input manager, so the getter still reports the focus state.
    _isFocused = value;
    HolmInputManager* input = HolmInputManager::instance();
    if (!input)
        return;
    if (value)
        input->BlockInput(InputManager::BlockReason::CINEMATIC);
    else
        input->UnblockInput(InputManager::BlockReason::CINEMATIC);
}

void HolmIntroManager::BeginTransition(bool isDirect)
{
    // Must be set before `introData()` is called below, because it selects which data is returned.
    quickIntro = isDirect;
    hasStarted = true;
    const CameraIntroData* data = introData();
    if (!data)
    {
        // Without intro data the level simply starts: nothing takes stage time or the camera.
        engine::LogError("The level intro has no intro data: it is skipped", this);
        return;
    }
    if (!data->doStageTime)
    {
        // This route never pushes a controller, so it neither blocks input nor moves stage time.
        StartRoutine(CameraOnlyIntro());
        return;
    }
    TaskRunner::CallbackThisFrame(this, [this] { PushIntro(); });
}

void HolmIntroManager::PushIntro()
{
    // Sampled before the push, as the base to which the intro's progress is added.
    stageTimeStart = TimeTypeUtils::GetTime(TimeType::StageTime);
    // Every announcement begins a new intro, which runs its whole length.
    playTime = 0.0f;
    if (StageTimeManager* manager = StageTimeManager::instance())
        manager->PushTimeController(this);
    else
        engine::LogError("The level intro found no stage time manager to drive", this);
}

float HolmIntroManager::Progress(float playTime, float duration)
{
    // A zero-length intro is over at once.
    if (!(duration > 0.0f))
        return 1.0f;
    return std::clamp(playTime / duration, 0.0f, 1.0f);
}

float HolmIntroManager::GetTargetStageTime(TimeType, float currentStageTime, FloatRange)
{
    const CameraIntroData* data = introData();
    if (!data)
        return currentStageTime;
    // Accumulates frame time rather than stage time, since stage time is what this method is
    // driving.
    playTime += engine::Time::GetDeltaTime() * InputManager::EditorHackTimeSpeed();
    const float ratio = Progress(playTime, data->introRealDuration);
    CameraController::SetPriorityOfLayer(data->cameraLayer, data->cameraBlendCurve.Evaluate(ratio));
    // The curve gives a fraction of `introStageTime`, clamped so that an overshooting curve cannot
    // leave the intro's range. With a start of 0, a real duration of 4, a stage time of 2 and a
    // curve value of 0.5 at ratio 0.25, one second in gives 0 + 2 * 0.5 = 1.
    const float target =
        stageTimeStart + data->introStageTime * std::clamp(data->stageTimeCurve.Evaluate(ratio), 0.0f, 1.0f);
    if (playTime >= data->introRealDuration)
    {
        // Pops only while this is the pushed controller, so another controller on top is not
        // removed by mistake. The final target is still returned for this call.
        StageTimeManager* manager = StageTimeManager::instance();
        if (manager && manager->GetPushedController() == this)
            manager->PopTimeController();
    }
    return target;
}

void HolmIntroManager::CleanUp()
{
    const CameraIntroData* data = introData();
    if (!data)
        return;
    // Placed from the level's start, not from where this intro began: a freshly loaded level starts its
    // intro at stage time 0.
    StageTimeBlockers::CreateTimeBlockInScene(
        kIntroBlockId, GetGameObject(), TimeType::StageTime, Direction::Backwards,
        data->introStageTime + data->startBlockTimeOffset, data->startBlockTimeSpan);
    if (ActManager* acts = ActManager::instance())
        acts->SetAct(Act::Act1);
    // The intro layer gives up its priority here, whatever value the blend curve ended on.
    CameraController::SetPriorityOfLayer(data->cameraLayer, 0.0f);
}

engine::Routine HolmIntroManager::CameraOnlyIntro()
{
    playTime = 0.0f;
    while (true)
    {
        // Fetched again after each wait, so the routine ends quietly if the data has gone in the
        // meantime.
        const CameraIntroData* data = introData();
        if (!data)
            co_return;
        if (!(playTime < data->introRealDuration))
        {
            // A zero duration arrives here on the first pass and still gets the curve's end value.
            // Unlike `CleanUp`, this route leaves the layer at that value.
            CameraController::SetPriorityOfLayer(data->cameraLayer, data->cameraBlendCurve.Evaluate(1.0f));
            co_return;
        }
        playTime += engine::Time::GetDeltaTime();
        CameraController::SetPriorityOfLayer(
            data->cameraLayer, data->cameraBlendCurve.Evaluate(Progress(playTime, data->introRealDuration)));
        co_await engine::NextFrame{};
    }
}

}  // namespace holms
