#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/time/TimeType.h"
#include "rendering/buoyancy/FakeBouyancy.h"

namespace holms
{
/// Hands a prop over from its recorded physics to floating at a clock time: from then on the floater
/// takes over from the pose the physics left it in, its strength rising along `bouyancyCurve`. Before
/// that time the floater is off, so scrubbing back returns the prop to its recording.
class BouyancyTakeoverAfterPhysics : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("fakeBouyancy", fakeBouyancy);
        v("timeType", timeType);
        v("bouyancyTakeoverTime", bouyancyTakeoverTime);
        v("lastPhysicsPosition", lastPhysicsPosition);
        v("lastPhysicsRotation", lastPhysicsRotation);
        v("bouyancyCurve", bouyancyCurve);
    }

    engine::Ref<FakeBouyancy> fakeBouyancy;
    TimeType timeType = TimeType::StageTime;
    /// Clock seconds.
    float bouyancyTakeoverTime = 0.0f;
    engine::Vector3 lastPhysicsPosition{0.0f};
    engine::Quaternion lastPhysicsRotation = engine::QuaternionIdentity();
    /// Floating strength over clock seconds after the hand-over.
    engine::AnimationCurve bouyancyCurve;
};

}  // namespace holms
