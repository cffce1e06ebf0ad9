#include "stagetime/StageTimeManager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/controllers/StageTimeController_AutoPlay.h"
#include "stagetime/controllers/StageTimeInteractionListener.h"
#include "stagetime/tools/TrailerInputManager.h"

namespace holms
{
namespace
{
// What every clock reads when there is no manager: time 0, delta 0, never written.
const ConcreteTimeData kZeroClock{};

constexpr int Index(TimeType type)
{
    return static_cast<int>(type);
}
}  // namespace

StageTimeManager::StageTimeManager()
{
    for (int i = 0; i < kClockCount; ++i)
        time[static_cast<size_t>(i)] = &clocks[static_cast<size_t>(i)];
    time[Index(TimeType::ContinuousSceneTime)] = &preplayShaderClocks[0];
    time[Index(TimeType::ContinuousSceneTimeDeprecated)] = &preplayShaderClocks[1];
}

StageTimeManager::~StageTimeManager() = default;

void StageTimeManager::Awake()
{
    SingletonBehaviour<StageTimeManager>::Awake();
    stageTimeInteractionListener = std::make_unique<StageTimeInteractionListener>();
}

void StageTimeManager::OnDestroy()
{
    if (stageTimeInteractionListener)
        stageTimeInteractionListener->Dispose();
    stageTimeInteractionListener.reset();
    retiredControllers.clear();
    SingletonBehaviour<StageTimeManager>::OnDestroy();
}

void StageTimeManager::PlayMode_Initialise()
{
    if (!StageTimeBlockers::HasInstance())
        GetGameObject()->AddComponent<StageTimeBlockers>();

    // A clock started at NaN or infinity can never be moved again (every answer from it is refused).
    if (!std::isfinite(stageTimeStart))
    {
        engine::LogErrorFormat(this, "{0}: stageTimeStart {1} is not a finite time; starting at 0", this,
                               stageTimeStart);
        stageTimeStart = 0.0f;
    }
    // Past this a float stage time cannot show a frame's step (from 2^18 s its steps are 1/32 s apart).
    if (std::fabs(stageTimeStart) > kMaxStageTimeStart)
    {
        const float clamped = std::copysign(kMaxStageTimeStart, stageTimeStart);
        engine::LogErrorFormat(
            this,
            "{0}: stageTimeStart {1} is beyond the {2} s a float clock can step by a frame; "
            "starting at {3}",
            this, stageTimeStart, kMaxStageTimeStart, clamped);
        stageTimeStart = clamped;
    }
    clocks[Index(TimeType::StageTime)].SetTime(stageTimeStart, 0.0f);
    clocks[Index(TimeType::CumulativeIncreasing)].SetTime(stageTimeStart, 0.0f);
    shaderTime.SetTime(stageTimeStart, 0.0f);
    time[Index(TimeType::ContinuousSceneTime)] = &shaderTime;
    time[Index(TimeType::ContinuousSceneTimeDeprecated)] = &shaderTime;
    // A level without a glitch-time manager starts the glitch clock at 0.
    const AltTimeManager* glitch = glitchManager.Get();
    clocks[Index(TimeType::AltTime_Glitch)].SetTime(glitch ? glitch->glitchTimeStart : 0.0f, 0.0f);
    const ConcreteTimeData* altMatch = GetClock(shaderTimeAlt.matchTime);
    shaderTimeAlt.SetTime(altMatch ? altMatch->time : 0.0f, 0.0f);
    clocks[Index(TimeType::AltTime_GlitchedOffset)].SetCombined(clocks[Index(TimeType::StageTime)],
                                                                clocks[Index(TimeType::AltTime_Glitch)]);
}

void StageTimeManager::PlayMode_Update()
{
    retiredControllers.clear();

    ConcreteTimeData& stage = clocks[Index(TimeType::StageTime)];
    ConcreteTimeData& real = clocks[Index(TimeType::RealTime)];
    ConcreteTimeData& glitch = clocks[Index(TimeType::AltTime_Glitch)];
    ConcreteTimeData& cumulative = clocks[Index(TimeType::CumulativeIncreasing)];

    // Copies of the slots keep a controller alive for the whole frame even if it takes itself off.
    const StageTimeControllerRef active = controller ? controller : defaultController;
    IStageTimeController* c = active.Get();

    if (c && dynamic_cast<TrailerInputManager*>(c))
    {
        // The trailer tool is the master timeline: it drives real time, and nothing else moves.
        const double target = c->GetTargetStageTimePrecise(TimeType::RealTime, real.GetPreciseTime(),
                                                           GetStageTimeLimits(TimeType::RealTime));
        ApplyControllerTime(real, target, TimeType::RealTime);
    }
    else
    {
        if (const StageTimeControllerRef glitchController = glitchTimeController)
        {
            const double target =
                glitchController->GetTargetStageTimePrecise(TimeType::AltTime_Glitch, glitch.GetPreciseTime(),
                                                            GetStageTimeLimits(TimeType::AltTime_Glitch));
            ApplyControllerTime(glitch, target, TimeType::AltTime_Glitch);
            stage.Tick(0.0f);
            cumulative.Tick(0.0f);
        }
        else if (!c)
        {
            stage.Tick(0.0f);
            cumulative.Tick(0.0f);
        }
        else
        {
            const double target = c->GetTargetStageTimePrecise(TimeType::StageTime, stage.GetPreciseTime(),
                                                               GetStageTimeLimits(TimeType::StageTime));
            ApplyControllerTime(stage, target, TimeType::StageTime);
            cumulative.Tick(std::fabs(stage.deltaTime));
            c->OnPostUpdate(stage.time);
        }
        // After the controller: a controller reading real time's delta sees the previous frame's.
        real.Tick(engine::Time::GetDeltaTime());
    }

    const ConcreteTimeData* sceneMatch = GetClock(shaderTime.matchTime);
    shaderTime.UpdateTime(sceneMatch ? sceneMatch->deltaTime : 0.0f);
    const ConcreteTimeData* altMatch = GetClock(shaderTimeAlt.matchTime);
    shaderTimeAlt.UpdateTime(altMatch ? altMatch->deltaTime : 0.0f);
    time[Index(TimeType::ContinuousSceneTime)] = &shaderTime;
    time[Index(TimeType::ContinuousSceneTimeDeprecated)] = &shaderTime;
    clocks[Index(TimeType::AltTime_GlitchedOffset)].SetCombined(stage, glitch);
}

void StageTimeManager::ApplyControllerTime(ConcreteTimeData& clock, double target, TimeType timeType)
{
    // Beyond the float range the clock's float time would be infinite.
    if (std::isfinite(target) && std::fabs(target) <= std::numeric_limits<float>::max())
    {
        clock.SetPreciseTime(target);
        return;
    }
    // One bad answer must not poison every clock and every period that follows stage time.
    engine::LogErrorFormat(this, "StageTimeManager: the time controller gave {0} for {1}; keeping {2}",
                           static_cast<float>(target), engine::EnumToName(timeType), clock.time);
    clock.Tick(0.0f);
}

IStageTimeController* StageTimeManager::activeController() const
{
    if (IStageTimeController* pushed = controller.Get())
        return pushed;
    return defaultController.Get();
}

float StageTimeManager::smoothingTime() const
{
    return GlobalGameSettings::Get().timeSmoothing;
}

void StageTimeManager::PushTimeController(StageTimeControllerRef newController)
{
    // Pushing the pushed controller again keeps it as it is: replacing it by itself would clean it up
    // (releasing its input block, raising its finish handler) while it goes on driving stage time.
    if (newController && newController == controller)
        return;
    // A clean-up handler may push again; whatever is pushed when the loop ends is replaced too.
    while (controller)
    {
        StageTimeControllerRef removed = std::exchange(controller, nullptr);
        removed->isFocused(false);
        removed->CleanUp();
        retiredControllers.push_back(std::move(removed));
    }
    controller = std::move(newController);
    if (controller)
        controller->isFocused(true);
    if (defaultController)
        defaultController->isFocused(!controller);
}

void StageTimeManager::PopTimeController()
{
    if (!controller)
        return;
    StageTimeControllerRef removed = std::exchange(controller, nullptr);
    removed->isFocused(false);
    removed->CleanUp();
    retiredControllers.push_back(std::move(removed));
    // The clean-up may have pushed a follow-up controller; the default has focus only without one.
    if (defaultController)
        defaultController->isFocused(!controller);
}

void StageTimeManager::SetDefaultTimeController(StageTimeControllerRef newController)
{
    defaultController = std::move(newController);
    if (defaultController)
        defaultController->isFocused(!controller);
}

void StageTimeManager::PushGlitchController(StageTimeControllerRef newController)
{
    glitchTimeController = std::move(newController);
    if (glitchTimeController)
        glitchTimeController->isFocused(true);
}

void StageTimeManager::PopGlitchController(IStageTimeController* /*controller*/)
{
    if (glitchTimeController && glitchTimeController.Get() != activeController())
        glitchTimeController->isFocused(false);
    retiredControllers.push_back(std::exchange(glitchTimeController, nullptr));
}

void StageTimeManager::PopTimeControllerIfPushed(IStageTimeController& pushed)
{
    StageTimeManager* manager = instance();
    if (manager && manager->controller.Get() == &pushed)
        manager->PopTimeController();
    else
        pushed.CleanUp();
}

void StageTimeManager::BeginAutoPlayback(float speed)
{
    PushTimeController(std::make_shared<StageTimeController_AutoPlay>(speed));
}

void StageTimeManager::CancelAutoPlayback()
{
    if (auto* autoPlay = dynamic_cast<StageTimeController_AutoPlay*>(controller.Get()))
        autoPlay->Cancel();
}

FloatRange StageTimeManager::GetStageTimeLimits(TimeType timeType) const
{
    if (StageTimeBlockers* blockers = StageTimeBlockers::instance())
        return blockers->GetHardLimits(timeType);
    return FloatRange(0.0f, std::numeric_limits<float>::max());
}

bool StageTimeManager::IsStageTimeInteractionActive() const
{
    return stageTimeInteractionListener && stageTimeInteractionListener->IsActive();
}

float StageTimeManager::GetStageTimeInteractionCompletion() const
{
    return stageTimeInteractionListener ? stageTimeInteractionListener->completion : 0.0f;
}

float StageTimeManager::GetStageTimeInteractionTimeRatio() const
{
    return stageTimeInteractionListener ? stageTimeInteractionListener->timeRatio : 0.0f;
}

ConcreteTimeData* StageTimeManager::GetClock(TimeType timeType) const
{
    // `NONE` has an entry in the table but no clock to write: it reads 0 for good.
    const int index = ClockIndex(timeType);
    if (index < 0 || timeType == TimeType::NONE)
        return nullptr;
    return time[static_cast<size_t>(index)];
}

StageTimeManager* StageTimeManager::FindManager()
{
    if (StageTimeManager* registered = instance())
        return registered;
    // Editor preview: the manager of the open scenes, registered or not.
    if (!engine::Application::IsPlaying())
    {
        const auto found = engine::FindComponentsInLoadedScenes<StageTimeManager>();
        if (!found.empty())
            return found.front();
    }
    return nullptr;
}

const TimeData& StageTimeManager::Get(TimeType timeType)
{
    const StageTimeManager* manager = FindManager();
    if (!manager)
        return kZeroClock;
    const ConcreteTimeData* clock = manager->GetClock(timeType);
    return clock ? static_cast<const TimeData&>(*clock) : kZeroClock;
}

void StageTimeManager::SetTime(TimeType timeType, float newTime)
{
    StageTimeManager* manager = instance();
    if (!manager)
    {
        engine::LogErrorFormat("StageTimeManager.SetTime({0}, {1}): there is no stage time manager",
                               engine::EnumToName(timeType), newTime);
        return;
    }
    if (ConcreteTimeData* clock = manager->GetClock(timeType))
        clock->SetTime(newTime);
}

}  // namespace holms
