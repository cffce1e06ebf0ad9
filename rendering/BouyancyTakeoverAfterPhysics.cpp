/*
 * Drives a floater's strength along a curve that starts at the takeover time, handing it the last
 * physics pose while the strength is above zero, and otherwise clearing that pose and disabling
 * it.
 */
#include "rendering/BouyancyTakeoverAfterPhysics.h"

#include "foundation/AnimationCurveUtils.h"
#include "rendering/FakeBouyancy.h"
#include "stagetime/TimeTypeUtils.h"

namespace holms
{
void BouyancyTakeoverAfterPhysics::Update()
{
    FakeBouyancy* floater = fakeBouyancy.Get();
    if (!floater)
        return;
    const float t = TimeTypeUtils::GetTime(timeType) - bouyancyTakeoverTime;
    const float d = AnimationCurveUtils::Duration(bouyancyCurve);
    // With a duration of 2, t = -1 gives 0, t = 1 reads the curve and t = 3 gives 1.
    const float strength = t < 0.0f ? 0.0f : t > d ? 1.0f : bouyancyCurve.Evaluate(t);
    floater->strength = strength;
    if (strength > 0.0f)
    {
        floater->overridePosition = lastPhysicsPosition;
        floater->overrideRotation = lastPhysicsRotation;
        floater->SetEnabled(true);
    }
    else
    {
        floater->overridePosition.reset();
        floater->overrideRotation.reset();
        floater->SetEnabled(false);
    }
}

}  // namespace holms
