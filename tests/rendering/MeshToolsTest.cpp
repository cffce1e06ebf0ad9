/*
 * Checks the tools that build new meshes out of existing ones: grouping parts by material, baking
 * them into one object, adding a triangle, choosing a baked mesh and turning a mesh inside out.
 * The tests share one source triangle that is small enough to follow vertex by vertex. Several of
 * them also confirm that this source is unchanged afterwards, since the tools must work on copies.
 */
#include "rendering/MeshTools.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class MeshToolsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
        // Three vertices, one triangle and tangents with a w of 1, so a merged mesh shows by its
        // vertex count how many parts went in and by w which were mirrored.
        triangle.vertices = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
        triangle.tangents.assign(3, engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
        triangle.triangles = {0, 1, 2};
        triangle.RecalculateBounds();
    }

    // The parts point to the fixture's own triangle and materials, so a tool that wrote to them
    // would change the other parts as well.
    engine::GameObject* MakePart(const char* name, engine::Material* material,
                                 const engine::Vector3& position,
                                 const engine::Vector3& scale = engine::Vector3(1.0f))
    {
        engine::GameObject* object = engine::GameObject::Create(name, scene);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale(scale);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(&triangle);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return object;
    }

    engine::Scene scene;
    engine::Mesh triangle{"Triangle"};
    engine::Material rock{"Rock"};
    engine::Material moss{"Moss"};
};

TEST_F(MeshToolsTest, PartsAreGroupedByMaterialAndMirroredPartsFlipTheirTangents)
{
    engine::GameObject* a = MakePart("A", &rock, {0.0f, 0.0f, 0.0f});
    // The negative x scale mirrors this part, which reverses the direction its tangents imply.
    engine::GameObject* b = MakePart("B", &rock, {5.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, 1.0f});
    engine::GameObject* c = MakePart("C", &moss, {0.0f, 5.0f, 0.0f});
    const auto data = MeshUtils::GetChildRendererData(*a->GetTransform(), {a, b, c});
    ASSERT_EQ(data.materialsArray.size(), 2u);
    EXPECT_EQ(data.materialsArray[0], &rock);
    const engine::Mesh* rocks = data.combineList[0].mesh;
    // A and B share a material, so their three vertices each end up in one mesh.
    ASSERT_EQ(rocks->GetVertexCount(), 6);
    EXPECT_FLOAT_EQ(rocks->tangents[0].w, 1.0f);
    // Index 3 is the first vertex of B. Mirroring turns the sign of its w from 1 to -1.
    EXPECT_FLOAT_EQ(rocks->tangents[3].w, -1.0f);
    // Index 4 is B's second vertex: x is 1, scaled to -1, then moved by 5 to 4. A stands at the
    // origin, so its space adds nothing.
    EXPECT_FLOAT_EQ(rocks->vertices[4].x, 4.0f);
    EXPECT_FLOAT_EQ(triangle.tangents[0].w, 1.0f) << "the source mesh is left alone";

    // Here the materials are ignored: three parts of three vertices become 9 in a single submesh.
    const auto single = MeshUtils::GetCombinedMesh(*a->GetTransform(), {a, b, c});
    EXPECT_EQ(single->GetSubMeshCount(), 1);
    EXPECT_EQ(single->GetVertexCount(), 9);
    engine::GameObject* baked = MeshUtils::BakeSceneObjectsIntoMesh({a, b, c});
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->GetName(), "Combined Mesh");
    // The baked object keeps one submesh for each material, and its material list follows the same
    // order.
    EXPECT_EQ(baked->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetSubMeshCount(), 2);
    const auto& materials = baked->GetComponent<engine::MeshRenderer>()->GetSharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[1].Get(), &moss);
}

// The renderer lists two materials for one mesh, so it appears once under each of them.
TEST_F(MeshToolsTest, ASkinnedMeshWithTwoMaterialsGivesItsPoseToBoth)
{
    engine::GameObject* object = engine::GameObject::Create("Body", scene);
    auto* skinned = object->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->sharedMesh.Reset(&triangle);
    skinned->SetSharedMaterials({&rock, &moss});
    const auto data = MeshUtils::GetChildRendererData(*object->GetTransform(), {object});
    ASSERT_EQ(data.combineList.size(), 2u);
    EXPECT_EQ(data.combineList[0].mesh->GetVertexCount(), 3);
    EXPECT_EQ(data.combineList[1].mesh->GetVertexCount(), 3);
    // Baking the pose is done once and the result shared by both entries.
    EXPECT_EQ(skinned->GetBakeCount(), 1);
}

TEST_F(MeshToolsTest, ExtraTrianglesAreRebuiltFromTheSourceOnEveryEnable)
{
    engine::GameObject* object = MakePart("Plane", &rock, {0.0f, 0.0f, 0.0f});
    // Switched off until the source and offset are set, because enabling is what builds the copy.
    object->SetActive(false);
    auto* add = object->AddComponent<AddArbitraryTriangleToMesh>();
    add->original.Reset(&triangle);
    add->offsetOfTriangle = engine::Vector3(0.0f, 2.0f, 0.0f);
    object->SetActive(true);
    ASSERT_NE(add->copiedMesh(), nullptr);
    EXPECT_EQ(add->copiedMesh()->GetVertexCount(), 6);
    // The added corners follow the three of the source as indices 3, 4 and 5.
    EXPECT_EQ(add->copiedMesh()->triangles.back(), 5);
    EXPECT_EQ(add->copiedMesh()->vertices[5], engine::Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->GetSharedMesh(), add->copiedMesh());
    add->SetEnabled(false);
    add->SetEnabled(true);
    // Still 6. Starting from the previous copy would give 9 and grow further with each enable.
    EXPECT_EQ(add->copiedMesh()->GetVertexCount(), 6);
    EXPECT_EQ(triangle.GetVertexCount(), 3);
}

TEST_F(MeshToolsTest, CombiningNeedsEqualMaterialsAndTheSameOverrides)
{
    auto* a = MakePart("A", &rock, {0.0f, 0.0f, 0.0f})->GetComponent<engine::MeshRenderer>();
    auto* b = MakePart("B", &rock, {1.0f, 0.0f, 0.0f})->GetComponent<engine::MeshRenderer>();
    auto* c = MakePart("C", &moss, {2.0f, 0.0f, 0.0f})->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(ChildMeshCombiner::CanCombine(*a, *b));
    EXPECT_FALSE(ChildMeshCombiner::CanCombine(*a, *c));
    auto* props = a->GetGameObject()->AddComponent<RendererMaterialProperties>();
    // Only one of the two has the override component, which is enough to refuse, even though its
    // list is still empty.
    EXPECT_FALSE(ChildMeshCombiner::CanCombine(*a, *b));
    auto* other = b->GetGameObject()->AddComponent<RendererMaterialProperties>();
    // The same names and values in a different order count as equal.
    props->properties = {MaterialBlockProperty("_A", 1.0f), MaterialBlockProperty("_B", 2.0f)};
    other->properties = {MaterialBlockProperty("_B", 2.0f), MaterialBlockProperty("_A", 1.0f)};
    EXPECT_TRUE(ChildMeshCombiner::CanCombine(*a, *b));

    MeshGradientBaker baker;
    engine::Mesh first("First");
    engine::Mesh second("Second");
    engine::Mesh out1("Out1");
    engine::Mesh out2("Out2");
    baker.meshes.resize(2);
    // The entries are stored in the opposite order to the list that is searched for below.
    baker.meshes[0].readMesh.Reset(&second);
    baker.meshes[0].writeMesh.Reset(&out2);
    baker.meshes[1].readMesh.Reset(&first);
    baker.meshes[1].writeMesh.Reset(&out1);
    // The null is skipped and the first candidate wins, although its entry comes second in the
    // baker. The order of the candidates decides, not that of the entries.
    EXPECT_EQ(baker.FindBestMesh({nullptr, &first, &second}), &out1);
    EXPECT_EQ(baker.FindBestMesh({&triangle}), nullptr);
}

TEST_F(MeshToolsTest, ReverseNormalsTurnsItsOwnMeshInsideOut)
{
    // The source needs normals before the component copies it, or there would be none to turn
    // round.
    triangle.normals.assign(3, engine::Vector3(0.0f, 0.0f, 1.0f));
    engine::GameObject* object = MakePart("Dome", &rock, {0.0f, 0.0f, 0.0f});
    object->AddComponent<ReverseNormals>();
    Step();
    const engine::Mesh* mesh = object->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    ASSERT_NE(mesh, &triangle);
    EXPECT_EQ(mesh->normals[0], engine::Vector3(0.0f, 0.0f, -1.0f));
    // Swapping the first two corners reverses the winding, so the faces turn along with their
    // normals.
    EXPECT_EQ(mesh->triangles, (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(triangle.triangles, (std::vector<int32_t>{0, 1, 2}));
}

}  // namespace
}  // namespace holms
