#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/event/Subscription.h"

namespace holms
{
class IStageTimeController;
}

namespace holms::app
{
/// What happens to a level's clocks, noted for the run's summary and trace: each controller pushed on
/// the stage time manager and each popped again (the level intro, cinematics, camera focuses,
/// interaction cut-ins, lerps, automatic playbacks), each entry to glitch time and exit from it, and each
/// hold moment found.
///
/// `Look` once a frame, after the frame's steps; a push and its pop within one frame go unseen.
class TimeEvents
{
public:
    using Note = std::function<void(std::string)>;

    explicit TimeEvents(Note note);
    TimeEvents(const TimeEvents&) = delete;
    TimeEvents& operator=(const TimeEvents&) = delete;

    void Look();

private:
    Note note;
    engine::Subscription glitchEntered;
    engine::Subscription glitchLeft;
    engine::Subscription holdMomentFound;
    // The pushed controller at the last look (compared only: it may be gone) and how it was named.
    const IStageTimeController* pushed = nullptr;
    std::string pushedName;
};

/// Appends to a frame's trace entries of the time looks that follow the clock (the colour grades by speed,
/// by block and by change, the time-block ghosts, the push-back lean, the shimmers), of the clock's loops
/// (each particle loop's particles, each looping sound's place in its clip), of what the clock poses and
/// switches (each stage-time animator's start and play position, each time window with its target's
/// turn, each glitch-time layer switch's layers) and, while a level has glitch time, the glitch clock and
/// whether it runs.
void AppendTimeLooks(nlohmann::json& effects);

}  // namespace holms::app
