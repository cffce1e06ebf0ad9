#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine
{
/// Named layers of scene objects (0 to 31). The built-in names are set at reset; a game names its own
/// layers once at start-up.
class LayerMask
{
public:
    /// -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    /// Empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    /// Names layer 8 to 31 (the built-in layers keep their names); other layers are refused with a
    /// logged error.
    static void SetLayerName(int layer, std::string_view name);
    /// The mask of the named layers; names no layer has are skipped.
    template <class... Names>
    static int32_t GetMask(Names... names)
    {
        int32_t mask = 0;
        ((mask |= MaskOf(NameToLayer(names))), ...);
        return mask;
    }
    /// Back to the built-in names only.
    static void Reset();

    static constexpr int32_t kAllLayers = -1;

private:
    static int32_t MaskOf(int layer) { return layer >= 0 ? int32_t(uint32_t(1) << layer) : 0; }
};

/// The physics world of the open scenes: queries against every collider, and the rigid-body simulation
/// (`Simulate`), which the frame driver runs after each fixed step's handlers while `autoSimulation` is on.
/// The simulation is deterministic on one machine: the same scene, stepped the same way after a reset,
/// gives bit-identical poses.
class Physics
{
public:
    /// Advances every rigid body by `step` seconds: bodies, colliders and joints are taken from the open
    /// scenes as they are now (see `Rigidbody`), then moved, and the moved bodies' transforms written;
    /// then the joints loaded past their limits break (`Joint::breakForce`) and the collisions are told. A
    /// step that is not above 0 (or not finite) is refused with a logged error.
    static void Simulate(float step);
    /// Steps taken since the last reset.
    static int GetSimulationCount();
    /// Bodies and still colliders the world has taken out and built again since the last reset, because
    /// something they are made of changed (a collider added, resized or moved on its body, a material, a
    /// mass): a figure for tests and benchmarks. Moving, turning or waking a body rebuilds nothing.
    static int64_t GetRebuildCount();
    /// The solid colliders touching after the last step (see `ICollisionHandler`), as (the side the world
    /// met first, the other), in the order the touches began: the order their handlers are told in.
    static std::vector<std::pair<Ref<Collider>, Ref<Collider>>> GetCollisionContacts();

    /// As `Raycast` for a ball of `radius` moving along the ray (`Collider::SphereCast`).
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                           int32_t layerMask = LayerMask::kAllLayers);

    /// Every enabled collider on an active object in `layerMask` some point of which lies within `radius`
    /// of `position`, in scene order; triggers count unless `queriesHitTriggers` is off.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int32_t layerMask = LayerMask::kAllLayers);

    /// The nearest surface the ray enters within `maxDistance`, over the enabled colliders on active
    /// objects whose layer is in `layerMask`; triggers count unless `queriesHitTriggers` is off. Ties
    /// go to the collider found first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                        int32_t layerMask = LayerMask::kAllLayers);

    /// Every ray cast asked, for tests.
    struct Query
    {
        Ray ray;
        float maxDistance = 0.0f;
        int32_t layerMask = 0;
        bool hit = false;
    };
    static const std::vector<Query>& Queries();
    static void ClearQueries();

    static inline bool queriesHitTriggers = true;
    /// Off: fixed steps leave the bodies alone and only `Simulate` moves them.
    static inline bool autoSimulation = true;
    /// World units per second squared, for bodies that use gravity.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
