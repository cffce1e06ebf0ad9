#pragma once

#include <cstdint>

#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
/// An action clip played on the way, shaped from the walk cycle of `actionMovementIndex`: an approach
/// to the direction's position, a speed change into the clip (its first `blendInTime`), the clip's
/// middle, a speed change out of it (its last `blendOutTime`), and, when the exit is standing still, a
/// leaving period back up to the speed the character came with.
class CustomLocomotionDirection : public StageTimeDirection
{
public:
    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override;
    StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                               StageTimeObjectController* controller) override;

    float CalculateSpeedForSplineObject(const SplineObject* splineObject, int32_t movementSpeedIndex) const;

    template <class V>
    void Fields(V& v)
    {
        StageTimeDirection::Fields(v);
        v("approachMovementIndex", approachMovementIndex);
        v("exitMovementIndex", exitMovementIndex);
        v("actionMovementIndex", actionMovementIndex);
        v("blendInTime", blendInTime);
        v("blendOutTime", blendOutTime);
    }

    int32_t approachMovementIndex = 1;
    int32_t exitMovementIndex = 1;
    int32_t actionMovementIndex = 1;
    /// Seconds.
    float blendInTime = 0.08f;
    float blendOutTime = 0.08f;
};

}  // namespace holms
