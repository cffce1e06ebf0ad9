#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class Collider;
class PhysicMaterial;
class Rigidbody;
}  // namespace engine

namespace holms
{
/// Densities by material name. `PhysicMaterial` means "use each collider's own material".
enum class MaterialEnums
{
    PhysicMaterial = 0,
    Aluminum = 1,
    Bone = 2,
    Clay = 3,
    ConcreteLightWeight = 4,
    Concrete = 5,
    Copper = 6,
    Cork = 7,
    Dirt = 8,
    Flour = 9,
    Gold = 10,
    Ice = 11,
    Iron = 12,
    Lead = 13,
    Metal = 14,
    Paper = 15,
    PlasticHard = 16,
    PlasticSoft = 17,
    Rubber = 18,
    Steel = 19,
    Stone = 20,
    Sugar = 21,
    Water = 22,
    Wood = 23,
};
ENUM_NAMES(MaterialEnums, PhysicMaterial, Aluminum, Bone, Clay, ConcreteLightWeight, Concrete, Copper, Cork,
           Dirt, Flour, Gold, Ice, Iron, Lead, Metal, Paper, PlasticHard, PlasticSoft, Rubber, Steel, Stone,
           Sugar, Water, Wood)

/// Works out the masses of the rigid bodies under it from their colliders' volumes and a density per
/// material name. A tool: `CalcMass` is run by the level designers, not by the game.
class MassFromPhysicMaterial : public engine::Behaviour
{
public:
    using BodyColliders =
        std::pair<engine::Ref<engine::Rigidbody>, std::vector<engine::Ref<engine::Collider>>>;

    /// Builds the map from each body under it to its colliders, and warns about bodies without any.
    void OnEnable() override;
    /// Sets every mapped body's mass: `GlobalMassMultiplier` × the sum of density × volume of its colliders.
    void CalcMass(MaterialEnums material);

    /// kg/m³ of the first material whose name is part of `name`; water's, with a warning, for none.
    float GetDensity(std::string_view name) const;
    /// The collider's own volume, without its transform's scale; 0 for a collider without a shape.
    float GetVolume(const engine::Collider& collider) const;

    template <class V>
    void Fields(V& v)
    {
        v("GlobalMassMultiplier", GlobalMassMultiplier);
        v("GlobalPhysicMaterial", GlobalPhysicMaterial);
    }

    engine::Ref<engine::Rigidbody> _rigidbody;
    std::vector<engine::Ref<engine::Collider>> _colliderList;
    /// In the order the bodies were taken (the last body under it first).
    std::vector<BodyColliders> _rigidbodyColliderDictionary;
    float GlobalMassMultiplier = 1.0f;
    /// When set, every collider gets it before the masses are worked out.
    engine::Ref<engine::PhysicMaterial> GlobalPhysicMaterial;
};

}  // namespace holms
