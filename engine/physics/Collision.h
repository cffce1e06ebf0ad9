#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace engine
{
class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch, as the side hearing it sees it.
struct ContactPoint
{
    /// World position, midway between the two surfaces.
    Vector3 point{0.0f};
    /// World direction from the other collider towards this one.
    Vector3 normal{0.0f};
    /// Distance between the surfaces there: below 0 while they overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a collider touching another is told: the other side, and (except on exit) where they touch.
struct Collision
{
    /// The other side's collider, its body (none for a collider without one) and the body's object (the
    /// collider's without a body).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    /// The other side's velocity minus this side's as the step began, in world units per second (a
    /// kinematic body, or a collider without a body, counts as standing still).
    Vector3 relativeVelocity{0.0f};
    /// Newton seconds the solver spent keeping them apart in the step, pushing this side.
    Vector3 impulse{0.0f};
    /// Empty on exit.
    std::vector<ContactPoint> contacts;
};

/// What a component implements to hear its object's colliders touch other solid colliders in the
/// physics world's steps (`Physics::Simulate`). At least one of the two must be on a moving body;
/// a body whose `detectCollisions` is off touches nothing. Handlers on the collider's own object hear
/// it, and on its body's object when the collider sits on a child of the body; components on inactive
/// objects hear nothing, enabled or not does not matter.
class ICollisionHandler
{
public:
    ICollisionHandler() { ++liveCount; }
    ICollisionHandler(const ICollisionHandler&) : ICollisionHandler() {}
    ICollisionHandler& operator=(const ICollisionHandler&) = default;
    virtual ~ICollisionHandler() { --liveCount; }
    /// Handlers that exist anywhere: while there are none, the world tells nobody of its touches.
    static int GetLiveCount() { return liveCount; }
    /// The first step in which the two touch.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// Every later step in which they still touch.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    /// The first step in which they no longer touch. When one of the two was switched off only the other
    /// hears it; when one was destroyed nobody does.
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    static inline int liveCount = 0;
};

}  // namespace engine
