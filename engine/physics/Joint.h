#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Rigidbody;

/// A link between the body on its object and `connectedBody` (none: the world), made by the physics
/// world at the first step in which both bodies exist, from their poses then. Destroying the joint
/// frees the bodies at the next step.
class Joint : public Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("connectedBody", connectedBody);
        v("anchor", anchor);
        v("axis", axis);
    }

    Ref<Rigidbody> connectedBody;
    /// The linked point, in this object's local space.
    Vector3 anchor{0.0f};
    /// The main axis, in this object's local space (a hinge turns about it).
    Vector3 axis{1.0f, 0.0f, 0.0f};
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
