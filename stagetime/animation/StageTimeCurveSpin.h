#pragma once

#include "engine/core/Behaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Turns by a curve of angle (degrees) over clock time, shifted by `timeOffset` and sped by `loopSpeed`.
class StageTimeCurveSpin : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("spinAxis", spinAxis);
        v("timeScale", timeScale);
        v("timeOffset", timeOffset);
        v("loopSpeed", loopSpeed);
        v("rotationCurve", rotationCurve);
    }

    engine::Vector3 spinAxis = engine::Vector3(0.0f, 1.0f, 0.0f);
    TimeType timeScale = TimeType::StageTime;
    float timeOffset = 0.0f;
    float loopSpeed = 1.0f;
    /// A slow default turn of 15 degrees per second.
    engine::AnimationCurve rotationCurve = DefaultRotationCurve();

private:
    static engine::AnimationCurve DefaultRotationCurve();
};

}  // namespace holms
