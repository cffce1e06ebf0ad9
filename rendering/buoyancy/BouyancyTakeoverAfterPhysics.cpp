#include "rendering/buoyancy/BouyancyTakeoverAfterPhysics.h"

#include "engine/core/Transform.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "rendering/buoyancy/FakeBouyancy.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void BouyancyTakeoverAfterPhysics::Update()
{
    FakeBouyancy* floater = fakeBouyancy.Get();
    if (!floater)
        return;
    const float t = TimeTypeUtils::GetTime(timeType) - bouyancyTakeoverTime;
    const float d = AnimationCurveUtils::Duration(bouyancyCurve);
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
        // A disabled floater stays where it last floated: a jump back before the hand-over would leave it
        // on the water, away from its prop. Put it where it floats at strength 0, on its prop.
        if (floater->GetEnabled())
        {
            if (const engine::Transform* parent = floater->GetTransform()->GetParent())
                floater->GetTransform()->SetPosition(parent->GetPosition());
            floater->GetTransform()->SetLocalRotation(engine::QuaternionIdentity());
        }
        floater->SetEnabled(false);
    }
}

}  // namespace holms
