#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/math/AnimationCurveUtils.h"

namespace engine
{
class Rigidbody;
class Transform;
}  // namespace engine

namespace holms
{
/// Pushes a rigid body when `Activate` is set: one impulse when `immediate`, otherwise a force that falls
/// along `forceOverTime` for `duration` seconds of frame time. The push acts at a point and along a
/// direction taken from its own transform or from `useTransformRotation`, optionally blended between them.
class ApplyForceToObject : public engine::Behaviour
{
public:
    void Update() override;

    /// Pushes once more for this frame's `dt`; true while the timed push still runs.
    bool Tick(float dt);
    /// The world point and the direction (with its length) the push acts at and along.
    void GetForce(engine::Vector3& point, engine::Vector3& direction) const;

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("offset", offset);
        v("forceDirection", forceDirection);
        v("directionFromTransform", directionFromTransform);
        v("positionFromTransform", positionFromTransform);
        v("useTransformRotation", useTransformRotation);
        v("forceStrength", forceStrength);
        v("immediate", immediate);
        v("forceOverTime", forceOverTime);
        v("duration", duration);
        v("Activate", Activate);
    }

    /// None: the body on this object.
    engine::Ref<engine::Rigidbody> target;
    /// The local point pushed at.
    engine::Vector3 offset{0.0f};
    engine::Vector3 forceDirection{0.0f, 1.0f, 0.0f};
    /// 0..1: how far the direction turns towards the line from the reference transform to this object.
    float directionFromTransform = 0.0f;
    /// 0..1: how far the point moves from the reference transform's towards this object's.
    float positionFromTransform = 0.0f;
    engine::Ref<engine::Transform> useTransformRotation;
    float forceStrength = 1.0f;
    bool immediate = false;
    engine::AnimationCurve forceOverTime = AnimationCurveUtils::EaseOutDown();
    /// Seconds.
    float duration = 0.5f;
    /// Set to fire once; cleared when it fires.
    bool Activate = false;
    bool isActive = false;
    float timer = 0.0f;
};

}  // namespace holms
