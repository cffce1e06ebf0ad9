#pragma once

#include "engine/math/MathTypes.h"

// The input step of the frame, run from two `FrameDriver::frameBegin` hooks: the devices are sampled
// (`Input::kSampleHookOrder`), then the mapping package raises its input-source update and evaluates the
// actions (`InputMapping::kUpdateHookOrder`). Whatever must read the sampled devices before the actions
// are evaluated (a UI event system's pointer processing) hooks in between.

namespace engine::internal
{
/// The physical mouse alone, apart from the pointer that touches drive: what the mapping package's
/// mouse controller reads.
struct MouseDeviceFrame
{
    Vector2 position{0.0f, 0.0f};
    /// Movement since the previous sample.
    Vector2 delta{0.0f, 0.0f};
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
};

/// Turns what was fed since the last sample into this frame's device state.
void SampleInputDevices();
const MouseDeviceFrame& GetMouseDeviceFrame();
/// Some keyboard key went down this frame.
bool AnyKeyWentDown();

/// The mapping package's part of the step: input-source update, element and action evaluation, the
/// last active controller.
void UpdateInputMapping();

/// Installs (once) the frame-begin hooks of the input step.
void EnsureInputFrameHook();

}  // namespace engine::internal
