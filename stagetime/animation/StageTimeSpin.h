#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Turns steadily with a clock: `startRotation` + clock × `speed` degrees about the axis.
class StageTimeSpin : public engine::Behaviour
{
public:
    void Update() override;

    /// Degrees at a clock reading.
    float AngleAt(float time) const { return startRotation + time * speed; }

    template <class V>
    void Fields(V& v)
    {
        v("startRotation", startRotation);
        v("speed", speed);
        v("spinAxis", spinAxis);
        v("timeScale", timeScale);
    }

    float startRotation = 0.0f;
    /// Degrees per clock second.
    float speed = 10.0f;
    engine::Vector3 spinAxis = engine::Vector3(0.0f, 1.0f, 0.0f);
    TimeType timeScale = TimeType::StageTime;
};

}  // namespace holms
