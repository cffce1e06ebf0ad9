/*
 * Casts rays straight at single colliders and reads their bounds, without stepping the physics.
 * Each collider sits on its own object, whose transform places, turns and scales the shape.
 * Expected distances follow from the shape's half size along the ray.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
class ColliderTest : public EngineTest
{
};

TEST_F(ColliderTest, BoxRaysEnterFromOutsideOnly)
{
    BoxCollider* box = GameObject::Create("box")->AddComponent<BoxCollider>();
    RaycastHit hit;
    // The default box reaches 0.5 from its centre, so the ray meets it after 3 - 0.5 = 2.5.
    ASSERT_TRUE(box->Raycast(Ray({3, 0, 0}, {-1, 0, 0}), hit, 10.0f));
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.point, Vector3(0.5f, 0, 0));
    EXPECT_EQ(hit.normal, Vector3(1, 0, 0));
    EXPECT_EQ(hit.collider, box);

    EXPECT_FALSE(box->Raycast(Ray({3, 0, 0}, {-1, 0, 0}), hit, 2.0f));     // too short
    EXPECT_FALSE(box->Raycast(Ray({3, 0, 0}, {1, 0, 0}), hit, 10.0f));     // away from it
    // A ray that starts inside reports nothing, not even the face it leaves through.
    EXPECT_FALSE(box->Raycast(Ray({0.2f, 0, 0}, {1, 0, 0}), hit, 10.0f));  // starts inside
    EXPECT_FALSE(box->Raycast(Ray({3, 2, 0}, {-1, 0, 0}), hit, 10.0f));    // passes by
}

TEST_F(ColliderTest, BoxFollowsItsTransform)
{
    GameObject* object = GameObject::Create("box");
    object->GetTransform()->SetPosition({10, 0, 0});
    object->GetTransform()->SetRotation(glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0)));
    object->GetTransform()->SetLocalScale({2, 2, 2});
    BoxCollider* box = object->AddComponent<BoxCollider>();
    const Bounds bounds = box->GetBounds();
    EXPECT_NEAR(bounds.center.x, 10.0f, 1e-5f);
    // Scaled by 2 the half size is 1; turned by 45 degrees it reaches cos 45 + sin 45, the root of
    // 2, along X. The turn is about Y, so the height stays 1.
    EXPECT_NEAR(bounds.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-5f);

    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);  // the rotated box's corner
}

TEST_F(ColliderTest, SphereHitsItsNearSide)
{
    SphereCollider* sphere = GameObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->radius = 1.0f;
    sphere->center = {0, 1, 0};
    RaycastHit hit;
    // The direction has length 2 but the distance is in world units: from z = -5 to the near side
    // at -1 is 4.
    ASSERT_TRUE(sphere->Raycast(Ray({0, 1, -5}, {0, 0, 2}), hit, 10.0f));
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_FALSE(sphere->Raycast(Ray({0, 1, 0.5f}, {0, 0, 1}), hit, 10.0f));
    // The centre offset moves the bounds too: 1 - 1 = 0 in y.
    EXPECT_EQ(sphere->GetBounds().GetMin(), Vector3(-1, 0, -1));
}

}  // namespace
