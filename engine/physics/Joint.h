#pragma once

#include <cstdint>
#include <limits>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WalkOrderedList.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Rigidbody;

/// What a component implements to hear a joint on its object break (`Joint::breakForce`). Handlers on
/// inactive objects hear nothing; enabled or not does not matter.
class IJointBreakHandler
{
public:
    virtual ~IJointBreakHandler() = default;
    /// Told after the step in which the joint broke, `breakForce` being the force it held in that step
    /// (newtons). The joint no longer holds its bodies, and it is destroyed once every handler has heard.
    virtual void OnJointBreak(float /*breakForce*/) {}
};

/// A link between the body on its object and `connectedBody` (none: the world), made by the physics
/// world at the first step in which both bodies exist, from their poses then. Destroying the joint
/// frees the bodies at the next step.
class Joint : public Component
{
public:
    /// Every joint is in `Registry()` while it exists.
    Joint();
    ~Joint() override;

    /// Every joint that exists, and those of loaded scenes in walk order (read by the physics world's
    /// step).
    static WalkOrderedList& Registry();

    template <class V>
    void Fields(V& v)
    {
        v("connectedBody", connectedBody);
        v("anchor", anchor);
        v("axis", axis);
        v("breakForce", breakForce);
        v("breakTorque", breakTorque);
    }

    Ref<Rigidbody> connectedBody;
    /// The linked point, in this object's local space.
    Vector3 anchor{0.0f};
    /// The main axis, in this object's local space (a hinge turns about it).
    Vector3 axis{1.0f, 0.0f, 0.0f};
    /// The joint breaks in the first step in which the force it holds its own body with is above this
    /// (newtons), or the torque about `anchor` above `breakTorque` (newton metres): it holds through that
    /// step, the handlers on its object are told (`IJointBreakHandler`) and it is destroyed.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

private:
    WalkOrderedList::Slot registrySlot;
};

/// Holds the two bodies in the placement they had when it was made.
class FixedJoint : public Joint
{
public:
    template <class V>
    void Fields(V& v)
    {
        Joint::Fields(v);
    }
};

/// Lets the two bodies turn about `axis` through `anchor`, and nothing else.
class HingeJoint : public Joint
{
public:
    template <class V>
    void Fields(V& v)
    {
        Joint::Fields(v);
    }
};

enum class ConfigurableJointMotion
{
    Locked = 0,
    Limited = 1,
    Free = 2,
};
ENUM_NAMES(ConfigurableJointMotion, Locked, Limited, Free)

/// Each of the three moves along and the three turns about this object's axes is locked, limited (to
/// `linearLimit` world units, or `angularLimit` degrees either way) or free.
class ConfigurableJoint : public Joint
{
public:
    template <class V>
    void Fields(V& v)
    {
        Joint::Fields(v);
        v("xMotion", xMotion);
        v("yMotion", yMotion);
        v("zMotion", zMotion);
        v("angularXMotion", angularXMotion);
        v("angularYMotion", angularYMotion);
        v("angularZMotion", angularZMotion);
        v("linearLimit", linearLimit);
        v("angularLimit", angularLimit);
    }

    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    float linearLimit = 0.0f;
    float angularLimit = 0.0f;
};

}  // namespace engine
