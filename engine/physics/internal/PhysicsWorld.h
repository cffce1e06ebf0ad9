#pragma once

namespace engine::internal
{
/// The rigid-body simulation behind `Physics::Simulate`: a Bullet world mirroring the scenes' bodies,
/// colliders and joints. Only its .cpp sees Bullet.
class PhysicsWorld
{
public:
    static void Step(float step);
    static int StepCount();
    /// Drops the whole world (every mirrored body, shape and joint); the next step builds it anew.
    static void Reset();
};

}  // namespace engine::internal
