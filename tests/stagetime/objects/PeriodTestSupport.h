#pragma once

// Shared by the period, pointer and history tests: straight splines to run periods on, a period
// builder, and a scripted stand-in for the controller that generates the following periods.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"
#include "stagetime/objects/IStageTimePeriodGenerator.h"
#include "stagetime/objects/PeriodPointer.h"
#include "stagetime/objects/StageTimePeriod.h"

namespace holms::test
{
/// A straight spline from the origin along +Z, `length` units long, with a node every `nodeSpacing`.
inline engine::Spline* MakeStraightSpline(const std::string& name, float length, float nodeSpacing = 0.0f)
{
    engine::Spline* spline = engine::GameObject::Create(name)->AddComponent<engine::Spline>();
    spline->interpolationMode = engine::SplineInterpolationMode::Linear;
    const float step = nodeSpacing > 0.0f ? nodeSpacing : length;
    int index = 0;
    for (float z = 0.0f; z < length + step * 0.5f; z += step)
        spline->CreateNode(name + "Node" + std::to_string(index++), engine::Vector3(0.0f, 0.0f, z));
    return spline;
}

/// A period on `spline` from (t0, o0, v0) to (t1, o1, v1): time, offset, speed.
inline StageTimePeriod MakePeriod(engine::Spline* spline, float t0, float o0, float v0, float t1, float o1,
                                  float v1)
{
    StageTimePeriod period(t0, SplinePosition(spline, o0), v0, 1);
    period.final.time = t1;
    period.final.offset = o1;
    period.final.speed = v1;
    return period;
}

/// Generates the following period as a controller would at constant speed: one unit of offset and
/// one second further, from where the previous one ends. `openAfter` makes the period at that index
/// open-ended; `failAt` makes the generation of that index fail (the empty period).
class ScriptedGenerator : public engine::Object, public IStageTimePeriodGenerator
{
public:
    explicit ScriptedGenerator(std::string name = "Walker") : engine::Object(std::move(name)) {}

    StageTimePeriod GenerateFollowingPeriod(const PeriodPointer& previous) override
    {
        ++calls;
        const StageTimePeriod last = previous.Current();
        if (!previous.IsValid() || last.final.time >= engine::Mathf::MaxValue)
            return StageTimePeriod();
        const int32_t index = previous.currentIndex + 1;
        if (index == failAt)
            return StageTimePeriod();
        StageTimePeriod next = last.InitNextPeriod();
        if (index == openAfter)
        {
            next.final.time = engine::Mathf::MaxValue;
            next.final.speed = 0.0f;
            return next;
        }
        next.final.offset += 1.0f;
        next.final.time += 1.0f;
        next.final.speed = 1.0f;
        next.initial.speed = 1.0f;
        // Lets a test tell generations apart.
        next.final.movementSpeedIndex = generation;
        return next;
    }

    int calls = 0;
    int32_t openAfter = -1;
    int32_t failAt = -1;
    int32_t generation = 1;
};

}  // namespace holms::test
