/*
 * Runs one frame as a fixed sequence of phases and keeps the current phase in one variable, which
 * both refuses nested frames and answers whether handlers are running. Behaviours are reached
 * through the phase lists of the engine state, other modules through the hook lists. Queued
 * destruction and scene operations are handled in the last phase, after the handler walks are
 * over.
 */
#include "engine/core/FrameDriver.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTriggers.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
FramePhase currentPhase = FramePhase::Idle;

// Virtual time cannot spiral, but a huge delta over a tiny fixed step would stall the frame.
constexpr int kMaxFixedStepsPerFrame = 10000;

template <void (Behaviour::*Handler)()>
void WalkPhase(internal::PhaseList& list, const char* handlerName)
{
    list.Walk([handlerName](Behaviour* behaviour)
              { internal::CallHandler(behaviour, handlerName, [behaviour] { (behaviour->*Handler)(); }); });
}
}  // namespace

void FrameDriver::RunFrame(float deltaSeconds)
{
    if (currentPhase != FramePhase::Idle)
    {
        LogError("A frame cannot start while another frame is running");
        return;
    }
    // The finite test is needed for NaN, which is not less than 0 and would pass the second test.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f)
    {
        LogError(fmt::format("Frame delta {} is refused; the frame runs with a delta of 0", deltaSeconds));
        deltaSeconds = 0.0f;
    }
    internal::EngineState& state = internal::State();
    Time::BeginFrame(deltaSeconds);

    currentPhase = FramePhase::FrameBegin;
    frameBegin.Run();

    currentPhase = FramePhase::Start;
    internal::Lifecycle::RunStartPass();

    currentPhase = FramePhase::FixedUpdate;
    for (int steps = 0; Time::BeginFixedStep(); ++steps)
    {
        // Behaviours go before the physics step, so what they change counts in the same step.
        WalkPhase<&Behaviour::FixedUpdate>(state.fixedUpdate, "FixedUpdate");
        if (Physics::autoSimulation)
            Physics::Simulate(Time::GetFixedDeltaTime());
        physicsStep.Run();
        PhysicsTriggers::Simulate();
        Time::EndFixedStep();
        // `steps` counts from 0, so this holds at the end of the 10000th step, when it is 9999.
        if (steps + 1 == kMaxFixedStepsPerFrame)
        {
            LogWarning(fmt::format("More than {} fixed steps were due in one frame; the rest are skipped",
                                   kMaxFixedStepsPerFrame));
            Time::SkipPendingFixedSteps();
        }
    }

    currentPhase = FramePhase::Update;
    WalkPhase<&Behaviour::Update>(state.update, "Update");

    currentPhase = FramePhase::Routines;
    RoutineScheduler::ResumeFrameWaits();

    currentPhase = FramePhase::LateUpdate;
    WalkPhase<&Behaviour::LateUpdate>(state.lateUpdate, "LateUpdate");

    currentPhase = FramePhase::Render;
    render.Run();

    currentPhase = FramePhase::EndOfFrameRoutines;
    RoutineScheduler::ResumeEndOfFrameWaits();

    currentPhase = FramePhase::EndOfFrame;
    // Objects destroyed during the frame go before any scene operation runs.
    Object::FlushDestroyQueue();
    SceneManager::ProcessOperations();
    // What the scene operations' handlers destroyed goes now, not a frame late.
    Object::FlushDestroyQueue();
    Application::DeliverQuitIfRequested();

    // Set last, so a quit handler that calls `RunFrame` is still refused.
    currentPhase = FramePhase::Idle;
}

FramePhase FrameDriver::GetPhase()
{
    return currentPhase;
}

bool FrameDriver::IsRunningHandlers()
{
    // EndOfFrame counts as not running, although the frame is not over: the walks are done by
    // then.
    return currentPhase != FramePhase::Idle && currentPhase != FramePhase::EndOfFrame;
}

}  // namespace engine
