/*
 * Casts a ray straight down at two stacked floors to check how layer mask, distance limit and
 * deactivation decide the hit, and that casts are recorded; a second test checks layer names
 * against numbers and masks.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
class PhysicsTest : public EngineTest
{
protected:
    BoxCollider* Floor(const char* name, float top, int layer)
    {
        auto* box = GameObject::Create(name)->AddComponent<BoxCollider>();
        // The box is 1 high, so its centre sits half a unit under its top: top 2 puts it at y 1.5,
        // and the ray from y 5 meets it after 3.
        box->GetTransform()->SetPosition({0.0f, top - 0.5f, 0.0f});
        box->size = {4.0f, 1.0f, 4.0f};
        box->GetGameObject()->SetLayer(layer);
        return box;
    }

    const Ray down{Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)};
};

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMaskedLayers)
{
    BoxCollider* low = Floor("Low", 0.0f, 9);
    BoxCollider* high = Floor("High", 2.0f, 10);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit, 10.0f));
    EXPECT_EQ(hit.collider, high);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);

    ASSERT_TRUE(Physics::Raycast(down, hit, 10.0f, 1 << 9));
    EXPECT_EQ(hit.collider, low);
    EXPECT_FALSE(Physics::Raycast(down, hit, 4.0f, 1 << 9));

    high->GetGameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(down, hit, 10.0f));
    EXPECT_EQ(hit.collider, low);
    // Misses are recorded too, in call order: index 2 is the cast whose limit of 4 fell short of
    // Low, 5 away.
    ASSERT_EQ(Physics::Queries().size(), 4u);
    EXPECT_FALSE(Physics::Queries()[2].hit);
}

TEST_F(PhysicsTest, LayerNamesMapBothWays)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    LayerMask::SetLayerName(12, "Test Layer");
    EXPECT_EQ(LayerMask::NameToLayer("Test Layer"), 12);
    // An unknown name adds no bit to the mask.
    EXPECT_EQ(LayerMask::GetMask("Default", "Test Layer", "No Such Layer"), (1 << 0) | (1 << 12));
    LayerMask::SetLayerName(12, "");
    EXPECT_EQ(LayerMask::NameToLayer("Test Layer"), -1);
}

}  // namespace
}  // namespace engine
