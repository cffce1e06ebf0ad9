#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine
{
class Controller;

/// Replays an input script into the devices and the mapping package, one frame at a time, from a
/// `FrameDriver::frameBegin` hook that runs before the devices are sampled: the events of script frame N
/// are applied at the beginning of the N-th frame after `Start` (0 is the next frame run), and that frame
/// reads them.
///
/// A script that uses pad elements connects its own pad at `Start` (the package gives it to the first
/// playing player); `Stop` and the destructor disconnect it again. Should the pad vanish meanwhile (an
/// `Engine::Reset`), pad events log an error once and are skipped.
class InputScriptPlayer
{
public:
    InputScriptPlayer() = default;
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;
    ~InputScriptPlayer();

    /// Starts over with `script` (stopping what played before).
    void Start(InputScript script);
    void Stop();

    /// Started and not stopped (it keeps counting frames after the last event).
    bool IsPlaying() const { return hookId != 0; }
    /// Every event has been applied.
    bool IsFinished() const { return next >= script.events.size(); }
    /// Frames run since `Start`.
    int GetFrame() const { return frame; }
    /// The script's pad, or null.
    Controller* GetPad() const { return pad.Get(); }

    static constexpr int kHookOrder = Input::kSampleHookOrder - 100;

private:
    void ApplyFrame();
    void Apply(const InputScriptEvent& event);

    // A key of the host keyboard held down: its text comes again at `nextFrame`, while before `until`.
    struct HeldKeystroke
    {
        std::string text;
        int nextFrame = 0;
        int until = 0;
    };
    void RepeatHeldKeystrokes();

    InputScript script;
    std::vector<HeldKeystroke> heldKeystrokes;
    std::size_t next = 0;
    int frame = 0;
    int hookId = 0;
    Ref<Controller> pad;
    bool padLossLogged = false;
};

}  // namespace engine
