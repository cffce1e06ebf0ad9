#pragma once

#include <cstdint>

#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
class CharacterData;

/// A change of walking speed at a place on a spline. Where the walk cycle of the new speed moves the
/// character by its own root-motion curve, the direction writes exactly one cycle of that clip;
/// otherwise the speed changes linearly from the arrival speed to the new one up to the leave offset.
/// Either way it writes one period and the controller resumes after it.
class LocomotionDirection : public StageTimeDirection
{
public:
    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override;
    StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                               StageTimeObjectController* controller) override;

    /// The speed at `movementSpeedIndex` times (1 + `speedAdjustment`); 0 without speeds.
    float CalculateSpeedForSplineObject(const SplineObject* splineObject) const;
    /// Whether the walk cycle of `movementSpeedIndex` moves by its root-motion curve; false for a
    /// controller without a character.
    bool AnimationUsesRootMotion(StageTimeObjectController* controller) const;

    template <class V>
    void Fields(V& v)
    {
        StageTimeDirection::Fields(v);
        v("movementSpeedIndex", movementSpeedIndex);
        v("speedAdjustment", speedAdjustment);
    }

    int32_t movementSpeedIndex = 1;
    /// A fraction added to the indexed speed.
    float speedAdjustment = 0.0f;
};

namespace LocomotionUtils
{
/// The speed at the index of the spline object's movement speeds (clamped to the table); 0 without.
float SpeedAt(const SplineObject* splineObject, int32_t movementSpeedIndex);
/// The animation data of the controller's character; null when it carries none.
const CharacterData* DataOf(StageTimeObjectController* controller);
}  // namespace LocomotionUtils

}  // namespace holms
