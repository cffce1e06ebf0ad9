#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine
{
class Collider;

/// What a component implements to hear a trigger collider overlapping another collider. The handlers
/// on both objects hear it, each with the other's collider; components on inactive objects hear
/// nothing, enabled or not does not matter.
class ITriggerHandler
{
public:
    virtual ~ITriggerHandler() = default;
    /// The first fixed step of an overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every later fixed step of it.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// The first fixed step without it. When one of the two was switched off only the other hears it; when
    /// one was destroyed nobody does.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// The physics stand-in's step, run by the frame driver after each fixed step. It finds the overlaps of
/// trigger colliders with other colliders by their world boxes (`Collider::GetBounds`: a rotated box or
/// a sphere counts as the box around it) and delivers exits first, then enters, then stays, each in the
/// order the overlaps were first found. No rigid body is needed on either side.
class PhysicsTriggers
{
public:
    static void Simulate();
    /// The overlaps found by the last step, as (trigger, other) in delivery order.
    static std::vector<std::pair<Ref<Collider>, Ref<Collider>>> GetTriggerOverlaps();
    /// Forgets every overlap without telling anyone (a fresh world).
    static void Reset();
};

}  // namespace engine
