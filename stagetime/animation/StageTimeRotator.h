#pragma once

#include "engine/math/MathTypes.h"
#include "stagetime/animation/IStageTimeMovement.h"

namespace holms
{
/// Turns about an axis through `curve` once every `loopDuration` clock seconds (the curve's 0..1 is the
/// lap, its value the angle in degrees).
class StageTimeRotator : public IStageTimeMovement
{
public:
    void UpdatePositionForStageTime(float stageTime) override;
    /// Sets the turn directly; despite the name the value is taken as degrees, as content expects.
    void SetAngle(float radians);

    template <class V>
    void Fields(V& v)
    {
        IStageTimeMovement::Fields(v);
        v("spinAxis", spinAxis);
        v("loopDuration", loopDuration);
    }

    engine::Vector3 spinAxis = engine::Vector3(0.0f, 1.0f, 0.0f);
    /// Clock seconds per lap; 0 holds the curve's start.
    float loopDuration = 0.0f;
};

}  // namespace holms
