#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace holms
{
/// An editor tool that finds rigid bodies resting against colliders: each body is swept a hair's
/// breadth in each of its directions.
class TestRigidBodiesInEditor : public engine::Behaviour
{
public:
    /// For each body in order, the first of the directions (in this component's frame) whose sweep of
    /// `maxDistance` hits a collider gives the pair (body, collider); bodies that touch nothing give
    /// none.
    std::vector<std::pair<engine::Rigidbody*, engine::Collider*>> GetAllCollisionPairs() const;

    template <class V>
    void Fields(V& v)
    {
        v("maxDistance", maxDistance);
        v("directions", directions);
        v("bodies", bodies);
    }

    float maxDistance = 0.001f;
    std::vector<engine::Vector3> directions{
        engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f),
        engine::Vector3(0.0f, 0.0f, 1.0f), engine::Vector3(0.0f, 0.0f, -1.0f),
        engine::Vector3(1.0f, 0.0f, 0.0f), engine::Vector3(-1.0f, 0.0f, 0.0f)};
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
};

}  // namespace holms
