#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"

namespace holms
{
class StageTimeAudioEvent;

/// Plays a stage-time sound whenever its clock moves inside one of its spans, from the point of the sound
/// that matches the current time; stops it when the clock stands still inside a span, and leaves a
/// playing voice alone when the clock leaves every span. No speed thresholds.
class StageTimeAudioEventRangePlayer : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("timeType", timeType);
        v("audioEvent", audioEvent);
        v("playRanges", playRanges);
    }

    TimeType timeType = TimeType::StageTime;
    engine::Ref<StageTimeAudioEvent> audioEvent;
    /// Spans of clock time, searched in order.
    std::vector<FloatRange> playRanges;
    /// The span the clock was in last frame with a voice playing, or -1.
    int32_t currentRangeIndex = -1;
    float previousDelta = 0.0f;
};

}  // namespace holms
