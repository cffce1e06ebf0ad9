#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "splines/SplineMarker.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// A wheel or fan whose turn has two parts: an optional angle that follows a clock through a window,
/// and an angle gained from a speed that builds up in real time while a character stands within a
/// marker and runs down when it leaves.
class CurveSpinBuildup : public engine::Behaviour, public IConfigurableStartTime
{
public:
    void Update() override;

    float GetStartTime() const override { return startTime; }
    void SetStartTime(float value) override { startTime = value; }
    TimeType GetTimeScale() const override { return timeScale; }
    void SetTimeScale(TimeType value) override { timeScale = value; }

    /// One step of `deltaSeconds` frame time.
    void Tick(float deltaSeconds);

    template <class V>
    void Fields(V& v)
    {
        v("startTime", startTime);
        v("timeScale", timeScale);
        v("animateScenetimeRotation", animateScenetimeRotation);
        v("valueToApplyOverTime", valueToApplyOverTime);
        v("duration", duration);
        v("controller", controller);
        v("spinUpWhenInRange", spinUpWhenInRange);
        v("spinUpAcceleration", spinUpAcceleration);
        v("spinDownDecceleration", spinDownDecceleration);
        v("minMaxSpeed", minMaxSpeed);
        v("multiplyAccelerationByCurve", multiplyAccelerationByCurve);
        v("onlyInHotArea", onlyInHotArea);
        v("accelerationCurve", accelerationCurve);
        v("transformToSpin", transformToSpin);
        v("spinAxis", spinAxis);
        v("applyAdditiveOnly", applyAdditiveOnly);
    }

    float startTime = 0.0f;
    TimeType timeScale = TimeType::StageTime;
    bool animateScenetimeRotation = false;
    /// Degrees over the window's parameter.
    engine::AnimationCurve valueToApplyOverTime = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 360.0f);
    /// Window length, clock seconds.
    float duration = 1.0f;
    engine::Ref<StageTimeObjectController> controller;
    engine::Ref<SplineMarker> spinUpWhenInRange;
    /// Degrees per second squared.
    float spinUpAcceleration = 1.0f;
    float spinDownDecceleration = -1.0f;
    /// Degrees per second.
    FloatRange minMaxSpeed = FloatRange(0.0f, 360.0f);
    /// Scale the acceleration by how far the strength lies above the threshold.
    bool multiplyAccelerationByCurve = true;
    /// Only the marker's full-strength area counts as in range.
    bool onlyInHotArea = false;
    float resultValue = 0.0f;
    float currentSpeed = 0.0f;
    float offsetRotation = 0.0f;
    /// Seconds in range since entering.
    float timeOn = 0.0f;
    engine::AnimationCurve accelerationCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    engine::Ref<engine::Transform> transformToSpin;
    engine::Vector3 spinAxis = engine::Vector3(0.0f, 1.0f, 0.0f);
    /// Turn the transform only by this frame's change, on top of what else turns it.
    bool applyAdditiveOnly = false;
};

}  // namespace holms
