// The mesh tools and vertex paint gym: children baked into their parent's mesh, a mesh with a triangle
// added, grass moved under its meadow, rocks batched statically, a mesh turned inside out, and a
// vertex-paint group's baked colours painted into its objects' own meshes (one built from its cached
// vertex data), played as `holms run --scene Gym_RenderingMeshes` plays them.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/StaticBatchingUtility.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Color;
using engine::test::ExpectNear;

constexpr const char* kGym = "Gym_RenderingMeshes";

TEST(GymRenderingMeshes, EveryMeshIsDrawn)
{
    const engine::test::TempFolder data("holms-gym-meshes");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 60));
    const std::vector<std::string> drawn = run.RenderersIn(run.frames.size() - 1);
    for (const char* name :
         {"Baked", "Extended", "Grass", "Rock_1", "Rock_2", "InsideOut", "Wall", "Floor", "Unpainted"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
}

class GymRenderingMeshesInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
        Step(2, kDt);
    }

    static engine::Mesh* MeshOf(const char* object)
    {
        return Find<engine::MeshFilter>(object)->GetSharedMesh();
    }
    static engine::Mesh* Asset(const char* path) { return engine::Resources::Load<engine::Mesh>(path); }
};

TEST_F(GymRenderingMeshesInPlay, TheMeshToolsReshapeTheirMeshes)
{
    // The quad and the triangle below it, merged into the parent's own mesh.
    const engine::Mesh* baked = MeshOf("Baked");
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->vertices.size(), 7u);
    EXPECT_EQ(baked->triangles.size(), 9u);
    // A copy of the quad with one more triangle, two metres up.
    const engine::Mesh* extended = MeshOf("Extended");
    ASSERT_NE(extended, Asset("Gym/Rendering/Quad"));
    ASSERT_EQ(extended->vertices.size(), 7u);
    ExpectNear(extended->vertices[5], engine::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(extended->triangles.size(), 9u);
    EXPECT_EQ(Asset("Gym/Rendering/Quad")->vertices.size(), 4u) << "the source is untouched";
    // The grass moved under the meadow, keeping where it is in the world.
    const engine::Transform* grass = engine::GameObject::Find("Grass")->GetTransform();
    EXPECT_EQ(grass->GetParent()->GetGameObject()->GetName(), "Meadow");
    ExpectNear(grass->GetPosition(), engine::Vector3(1.0f, 0.0f, 0.0f));
    // The rocks were batched as their root woke.
    const auto& roots = engine::StaticBatchingUtility::GetCombinedRoots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots.front()->GetName(), "Rocks");
    // The triangle's own copy faces the other way: normals negated, winding swapped.
    const engine::Mesh* insideOut = MeshOf("InsideOut");
    ASSERT_NE(insideOut, Asset("Gym/Rendering/Triangle"));
    ExpectNear(insideOut->normals[0], engine::Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(insideOut->triangles, (std::vector<int32_t>{1, 0, 2}));
}

TEST_F(GymRenderingMeshesInPlay, TheGroupPaintsItsObjectsOwnMeshes)
{
    const Color orange(1.0f, 0.5f, 0.0f, 1.0f);
    const Color blue(0.0f, 0.3f, 1.0f, 1.0f);
    const engine::Mesh* wall = MeshOf("Paint/Wall");
    ASSERT_NE(wall, Asset("Gym/Rendering/Quad")) << "a copy of its own";
    EXPECT_EQ(wall->colors, (std::vector<Color>{orange, orange, blue, blue}));
    EXPECT_TRUE(Asset("Gym/Rendering/Quad")->colors.empty()) << "the shared quad keeps no colours";
    // The floor's mesh is built from its cached vertex data.
    const engine::Mesh* floor = MeshOf("Paint/Floor");
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->vertices.size(), 4u);
    ExpectNear(floor->vertices[3], engine::Vector3(2.0f, 0.0f, 2.0f));
    EXPECT_EQ(floor->colors, std::vector<Color>(4, blue));
    EXPECT_EQ(MeshOf("Paint/Unpainted"), Asset("Gym/Rendering/Quad"));
}

}  // namespace
}  // namespace holms
