#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine
{
class Collider;
}

namespace engine::internal
{
/// The rigid-body simulation behind `Physics::Simulate`: a Bullet world mirroring the scenes' bodies,
/// colliders and joints. Only its .cpp sees Bullet.
class PhysicsWorld
{
public:
    static void Step(float step);
    static int StepCount();
    /// Bodies and still colliders rebuilt since the world was made (`Physics::GetRebuildCount`).
    static int64_t RebuildCount();
    /// The touching collider pairs after the last step (`Physics::GetCollisionContacts`).
    static std::vector<std::pair<Ref<Collider>, Ref<Collider>>> Contacts();
    /// Drops the whole world (every mirrored body, shape and joint); the next step builds it anew.
    static void Reset();
};

}  // namespace engine::internal
