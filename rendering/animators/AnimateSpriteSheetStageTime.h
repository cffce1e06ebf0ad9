#pragma once

#include "foundation/time/TimeType.h"
#include "rendering/animators/AnimateSpriteSheet.h"

namespace holms
{
/// A sprite sheet that shows the frame of a clock's time since its start, either way the clock runs.
class AnimateSpriteSheetStageTime : public AnimateSpriteSheet
{
public:
    /// The sheet's time = the clock − `startTime`.
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        AnimateSpriteSheet::Fields(v);
        v("timeType", timeType);
        v("startTime", startTime);
    }

    TimeType timeType = TimeType::RealTime;
    float startTime = 0.0f;
};

}  // namespace holms
