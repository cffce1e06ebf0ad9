#pragma once

#include "engine/core/HookList.h"

namespace engine
{
enum class FramePhase
{
    Idle,
    FrameBegin,
    Start,
    FixedUpdate,
    Update,
    Routines,
    LateUpdate,
    Render,
    EndOfFrameRoutines,
    EndOfFrame,
};

/// Runs one frame of the engine (see `RunFrame` for the phases, in order). All time is virtual: the
/// caller gives each frame's real delta, so runs are deterministic.
class FrameDriver
{
public:
    static constexpr float kDefaultDeltaTime = 1.0f / 60.0f;

    /// One frame:
    /// 1. the clocks advance by `deltaSeconds` (scaled by the time scale for the game clock), then the
    ///    `frameBegin` hooks run (device sampling and input evaluation);
    /// 2. start: `Start` of every behaviour enabled since the last start pass;
    /// 3. fixed steps, as many as the scaled time asks (maybe none), each followed by the rigid-body
    ///    step (`Physics::Simulate`, while `Physics::autoSimulation`), `physicsStep` and the trigger step
    ///    (`PhysicsTriggers::Simulate`);
    /// 4. `Update`, by execution order, then creation order;
    /// 5. routines waiting for a frame, seconds, frames, a condition, an operation or a routine;
    /// 6. `LateUpdate`;
    /// 7. `render` hooks (cameras, image effects);
    /// 8. end of frame: routines waiting for the end of the frame, the destruction flush, then the
    ///    queued scene operations (and a second flush for what their handlers destroyed), then a quit
    ///    request's notifications.
    /// A negative or non-finite delta is logged and treated as 0. Calling it from inside a frame is
    /// refused with a logged error.
    static void RunFrame(float deltaSeconds = kDefaultDeltaTime);

    static FramePhase GetPhase();
    /// True while the frame walks its handler lists or routines (start to the end-of-frame routines),
    /// when freeing objects at once is unsafe.
    static bool IsRunningHandlers();

    /// Right after the clocks advance, before the start pass: what every later phase of the frame reads
    /// (sampled input) is settled here.
    static inline HookList frameBegin;
    /// After each fixed step (the physics stand-in integrates and reports its callbacks here).
    static inline HookList physicsStep;
    /// After LateUpdate (camera callbacks, image effects).
    static inline HookList render;
};

}  // namespace engine
