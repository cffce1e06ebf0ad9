/*
 * Answers scene queries by testing colliders one at a time, and passes simulation steps and their
 * results through to the internal physics world. The ray cast, sphere cast and overlap walk the
 * active colliders of the shared registry, drop those the layer mask or trigger switch excludes,
 * and leave the geometry to the collider. Layer names live in one table shared by the lookups,
 * while ray casts also append to a query log that grows until it is cleared or the engine resets.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/text/Format.h"

namespace engine
{
namespace
{
constexpr int kLayerCount = 32;
// Layers below this keep their built-in names; SetLayerName refuses them.
constexpr int kFirstUserLayer = 8;

std::array<std::string, kLayerCount> BuiltInNames()
{
    std::array<std::string, kLayerCount> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, kLayerCount>& Names()
{
    static std::array<std::string, kLayerCount> names = BuiltInNames();
    return names;
}

std::vector<Physics::Query>& QueryLog()
{
    static std::vector<Physics::Query> queries;
    return queries;
}

// Whether a query over `layerMask` looks at the collider at all.
bool Queryable(const Collider& collider, int32_t layerMask)
{
    if (!collider.enabled || (collider.isTrigger && !Physics::queriesHitTriggers))
        return false;
    // The layer must be 0 to 31 for the shift to be defined. Layer 5 gives bit 32, so a mask of 33
    // (layers 0 and 5) accepts it.
    const uint32_t bit = uint32_t(1) << collider.GetGameObject()->GetLayer();
    return (static_cast<uint32_t>(layerMask) & bit) != 0;
}

// Layer names are project settings and survive an engine reset; the query log and switch do not.
const int kResetHook = Engine::AddResetHook(
    []
    {
        QueryLog().clear();
        Physics::queriesHitTriggers = true;
        Physics::autoSimulation = true;
        Physics::gravity = Vector3(0.0f, -9.81f, 0.0f);
        internal::PhysicsWorld::Reset();
    });
}  // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 3,
    // the first one without a built-in name.
    if (name.empty())
        return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
    {
        if (Names()[static_cast<size_t>(layer)] == name)
            return layer;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return {};
    // The view points into the shared table, so renaming this layer or resetting the names can
    // invalidate it.
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string_view name)
{
    if (layer < kFirstUserLayer || layer >= kLayerCount)
    {
        LogError(Format("Layer {0} cannot be named \"{1}\": only layers 8 to 31 take names", layer,
                        std::string(name)));
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
}

void LayerMask::Reset()
{
    Names() = BuiltInNames();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask)
{
    bool found = false;
    RaycastHit best;
    for (Collider* collider : ActiveInWalkOrder<Collider>(Collider::Registry()))
    {
        if (!Queryable(*collider, layerMask))
            continue;
        RaycastHit candidate;
        // The strict comparison keeps the earlier collider in walk order when distances tie: hits
        // at 4, 2 and 2 return the second. The found test is needed because best starts at
        // distance 0, which no candidate could beat.
        if (collider->Raycast(ray, candidate, maxDistance) && (!found || candidate.distance < best.distance))
        {
            best = candidate;
            found = true;
        }
    }
    // On a miss the caller's hit stays as it was.
    if (found)
        hit = best;
    // Misses are logged too, with the mask and distance as passed in.
    QueryLog().push_back({ray, maxDistance, layerMask, found});
    return found;
}

const std::vector<Physics::Query>& Physics::Queries()
{
    return QueryLog();
}

void Physics::ClearQueries()
{
    QueryLog().clear();
}

void Physics::Simulate(float step)
{
    // NaN and infinity are refused along with zero and negative steps, before the world is
    // touched.
    if (!std::isfinite(step) || !(step > 0.0f))
    {
        LogError(Format("Physics.Simulate({0}) is refused: a step must be above 0", step));
        return;
    }
    internal::PhysicsWorld::Step(step);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int32_t layerMask)
{
    bool found = false;
    RaycastHit best;
    for (Collider* collider : ActiveInWalkOrder<Collider>(Collider::Registry()))
    {
        RaycastHit candidate;
        // Picks the nearest as Raycast does, with ties going to the earlier collider, but leaves
        // no entry in the query log.
        if (Queryable(*collider, layerMask) && collider->SphereCast(ray, radius, candidate, maxDistance) &&
            (!found || candidate.distance < best.distance))
        {
            best = candidate;
            found = true;
        }
    }
    if (found)
        hit = best;
    return found;
}

std::vector<std::pair<Ref<Collider>, Ref<Collider>>> Physics::GetCollisionContacts()
{
    return internal::PhysicsWorld::Contacts();
}

int Physics::GetSimulationCount()
{
    return internal::PhysicsWorld::StepCount();
}

int64_t Physics::GetRebuildCount()
{
    return internal::PhysicsWorld::RebuildCount();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int32_t layerMask)
{
    std::vector<Collider*> found;
    for (Collider* collider : ActiveInWalkOrder<Collider>(Collider::Registry()))
    {
        // Results come in walk order, not by distance.
        if (Queryable(*collider, layerMask) && collider->OverlapsSphere(position, radius))
            found.push_back(collider);
    }
    return found;
}

}  // namespace engine
