/*
 * Estimates rigid body masses from collider volumes and material densities. OnEnable first assigns
 * each collider to a single body; CalcMass then walks that stored map, asks GetDensity and
 * GetVolume about each collider and writes the scaled sum to the body. Bodies or colliders added
 * later are not counted until OnEnable runs again.
 */
#include "interaction/physics/MassFromPhysicMaterial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshTriangles.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

namespace holms
{
namespace
{
// Also the fallback when a collider has no material or its name matches nothing in the table.
constexpr float kWaterDensity = 1000.0f;
constexpr float kSphereFactor = 4.1887903f;  // 4/3 pi
constexpr float kPi = 3.14159265f;

struct Density
{
    // Alternative spellings that share one density; an unused second slot stays empty and
    // GetDensity skips it.
    std::string_view names[2];
    float density;
};

// Tested in this order, by substring: "ConcreteLightWeight" must come before "Concrete".
constexpr Density kDensities[] = {
    {{"Wood", {}}, 500.0f},
    {{"Iron", "Metal"}, 7870.0f},
    {{"Stone", {}}, 2550.0f},
    {{"Paper", {}}, 925.0f},
    {{"ConcreteLightWeight", {}}, 1560.0f},
    {{"Concrete", {}}, 2240.0f},
    {{"Clay", {}}, 2000.0f},
    {{"Aluminum", {}}, 2700.0f},
    {{"Gold", {}}, 19290.0f},
    {{"Bone", {}}, 1850.0f},
    {{"Glass", {}}, 2600.0f},
    {{"Dirt", {}}, 1200.0f},
    {{"Rubber", {}}, 1100.0f},
    {{"Ice", {}}, 917.0f},
    {{"PlasticSoft", {}}, 940.0f},
    {{"PlasticHard", {}}, 1390.0f},
    {{"Steel", {}}, 7872.0f},
    {{"Copper", {}}, 8850.0f},
    {{"Flour", {}}, 560.0f},
    {{"Sugar", {}}, 1040.0f},
    {{"Lead", {}}, 11340.0f},
    {{"Cork", {}}, 225.0f},
    {{"Water", {}}, 1000.0f},
};
}  // namespace

void MassFromPhysicMaterial::OnEnable()
{
    // Enabling again rebuilds the map from scratch instead of appending the same bodies twice.
    _rigidbodyColliderDictionary.clear();
    const std::vector<engine::Rigidbody*> bodies = GetComponentsInChildren<engine::Rigidbody>(true);
    // Colliders already given to a body. Without it, a collider below two nested bodies would add
    // its mass to both.
    std::vector<const engine::Collider*> claimed;
    // Going backwards lets bodies late in the list claim first. If a parent is listed before its
    // child body, the child takes its own colliders and the parent gets only what is left.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
    {
        BodyColliders entry;
        entry.first = *it;
        // The `true` matches the body search above, so both lookups take the same view of the
        // hierarchy.
        for (engine::Collider* collider : (*it)->GetComponentsInChildren<engine::Collider>(true))
        {
            if (std::find(claimed.begin(), claimed.end(), collider) != claimed.end())
                continue;
            claimed.push_back(collider);
            entry.second.emplace_back(collider);
        }
        // A body left with no colliders is stored too, so that the loop below can warn about it;
        // CalcMass skips it and its mass stays as it was.
        _rigidbodyColliderDictionary.push_back(std::move(entry));
    }
    for (const BodyColliders& entry : _rigidbodyColliderDictionary)
    {
        if (entry.second.empty())
            engine::LogWarning(
                "Rigidbody found on " + entry.first->GetName() +
                " with no self or child colliders attached. Mass will not be calculated for this "
                "rigidbody.");
    }
}

// The match is case-sensitive and may fall anywhere in the name: "OldWood_02" gives 500, while
// "wood" falls through to water's 1000.
float MassFromPhysicMaterial::GetDensity(std::string_view name) const
{
    for (const Density& entry : kDensities)
    {
        for (std::string_view part : entry.names)
        {
            // An empty part has to be skipped because `find` reports it at position 0 of any name,
            // which would make the first entry match everything.
            if (!part.empty() && name.find(part) != std::string_view::npos)
                return entry.density;
        }
    }
    engine::LogWarning("No density value found for " + std::string(name) +
                           " default density of water is used for mass calculation.",
                       GetGameObject());
    return kWaterDensity;
}

float MassFromPhysicMaterial::GetVolume(const engine::Collider& collider) const
{
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider))
        return box->size.x * box->size.y * box->size.z;
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return kSphereFactor * sphere->radius * sphere->radius * sphere->radius;
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider))
    {
        const float r = capsule->radius;
        return kSphereFactor * r * r * r + capsule->height * kPi * r * r;
    }
    if (const auto* meshCollider = dynamic_cast<const engine::MeshCollider*>(&collider))
    {
        const engine::Mesh* mesh = meshCollider->sharedMesh.Get();
        if (!mesh)
        {
            engine::LogWarning("Trying to calculate volume from mesh collider on " + collider.GetName() +
                               " but no mesh was found on MeshCollider. Cannot calculate volume.");
            // Zero volume means this collider adds nothing to the mass, while the body's other
            // colliders still count.
            return 0.0f;
        }
        float volume = 0.0f;
        engine::ForEachTriangle(
            *mesh, [&volume](const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c)
            { volume += std::fabs(glm::dot(a, glm::cross(b, c))) / 6.0f; });
        return volume;
    }
    return 0.0f;
}

// With `Wood`, a multiplier of 0.5 and a single box of volume 2, the body gets 0.5 * 500 * 2 =
// 500.
void MassFromPhysicMaterial::CalcMass(MaterialEnums material)
{
    engine::PhysicMaterial* global = GlobalPhysicMaterial.Get();
    const std::string materialName(engine::EnumToName(material));
    for (const BodyColliders& entry : _rigidbodyColliderDictionary)
    {
        engine::Rigidbody* body = entry.first.Get();
        // The map holds references taken in OnEnable, so a body or collider may have gone since
        // then.
        if (!body || entry.second.empty())
            continue;
        float sum = 0.0f;
        for (const engine::Ref<engine::Collider>& reference : entry.second)
        {
            engine::Collider* collider = reference.Get();
            if (!collider)
                continue;
            // Has to come before the density is chosen: in `PhysicMaterial` mode the name read
            // below is then the global material's. The assignment stays on the collider
            // afterwards.
            if (global)
                collider->sharedMaterial = global;
            float density = kWaterDensity;
            // A named material decides the density alone; the collider's own material is not
            // consulted, and a global one with another name only causes a message.
            if (material != MaterialEnums::PhysicMaterial)
            {
                density = GetDensity(materialName);
                if (global && global->GetName() != materialName)
                    engine::LogMessage("Applying a physic material of " + global->GetName() +
                                       " but using density values of " + materialName);
            }
            else if (const engine::PhysicMaterial* own = collider->sharedMaterial.Get())
            {
                density = GetDensity(own->GetName());
            }
            else
            {
                engine::LogWarning("No physic material applied on " + GetGameObject()->GetName() +
                                   " default density of water is used for mass calculation.");
            }
            sum += density * GetVolume(*collider);
        }
        body->mass = GlobalMassMultiplier * sum;
    }
}

}  // namespace holms
