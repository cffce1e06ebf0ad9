#include "engine/input/internal/InputFrame.h"

#include "engine/core/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"

namespace engine::internal
{
void EnsureInputFrameHook()
{
    // Wiring, not world state: it stays through `Engine::Reset`, like every frame hook.
    static const bool installed = []
    {
        FrameDriver::frameBegin.Add([] { SampleInputDevices(); }, Input::kSampleHookOrder, "input devices");
        FrameDriver::frameBegin.Add([] { UpdateInputMapping(); }, InputMapping::kUpdateHookOrder,
                                    "input mapping");
        return true;
    }();
    (void)installed;
}

}  // namespace engine::internal
