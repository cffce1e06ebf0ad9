#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"

namespace holms
{
/// A debugging hook left on a few physics props: it hears its object's collisions and joint breaks and
/// reports nothing. Kept so that scenes naming it load.
class CollisionReporter : public engine::Behaviour,
                          public engine::ICollisionHandler,
                          public engine::IJointBreakHandler
{
public:
    void OnCollisionEnter(const engine::Collision& /*collision*/) override {}
    void OnCollisionStay(const engine::Collision& /*collision*/) override {}
    void OnCollisionExit(const engine::Collision& /*collision*/) override {}
    void OnJointBreak(float /*breakForce*/) override {}

    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
