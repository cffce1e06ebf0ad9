#include "engine/spline/SplineMesh.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/spline/SplineNode.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
class SplineMeshTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Rail");
        spline = object->AddComponent<Spline>();
        spline->CreateNode("A", Vector3(0.0f));
        spline->CreateNode("B", Vector3(10.0f, 0.0f, 0.0f));
        base = std::make_unique<Mesh>("Block");
        base->vertices = {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};
        base->triangles = {0, 1, 2};
        mesh = object->AddComponent<SplineMesh>();
        mesh->baseMesh.Reset(base.get());
    }

    Spline* spline = nullptr;
    std::unique_ptr<Mesh> base;
    SplineMesh* mesh = nullptr;
};

TEST_F(SplineMeshTest, EachUpdateModeRebuildsWhenItSays)
{
    struct Case
    {
        SplineMeshUpdateMode mode;
        int rebuildsInSixFrames;
    };
    // Every other frame builds three of six; the spline has not changed since the last build.
    const Case cases[] = {{SplineMeshUpdateMode::DontUpdate, 0},
                          {SplineMeshUpdateMode::EveryFrame, 6},
                          {SplineMeshUpdateMode::EveryOtherFrame, 3},
                          {SplineMeshUpdateMode::WhenSplineChanged, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        mesh->updateMode = c.mode;
        const int before = mesh->GetRebuildCount();
        Step(6);
        EXPECT_EQ(mesh->GetRebuildCount() - before, c.rebuildsInSixFrames);
    }
    // A node that moves (or a setting that changes) builds once.
    const int before = mesh->GetRebuildCount();
    spline->GetNode(1)->GetTransform()->SetPosition(Vector3(10.0f, 1.0f, 0.0f));
    Step(3);
    spline->tension = 0.2f;
    Step(3);
    EXPECT_EQ(mesh->GetRebuildCount() - before, 2);
}

TEST_F(SplineMeshTest, CopiesLieAlongTheSplineAndNothingIsBuiltWithoutThem)
{
    mesh->segmentCount = 2;
    mesh->xyScale = Vector2(1.0f, 3.0f);
    mesh->UpdateMesh();
    const Mesh* bent = mesh->GetBentMesh();
    ASSERT_EQ(bent->GetVertexCount(), 6);
    EXPECT_EQ(bent->triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // The base's z range is one copy's length: the second copy starts half way.
    EXPECT_NEAR(bent->vertices[3].x, 5.0f, 1e-3f);
    EXPECT_NEAR(bent->vertices[5].x, 10.0f, 1e-3f);
    EXPECT_NEAR(bent->vertices[1].y, 3.0f, 1e-3f);

    mesh->baseMesh.Reset();
    mesh->UpdateMesh();
    EXPECT_EQ(mesh->GetBentMesh()->GetVertexCount(), 0);
    mesh->baseMesh.Reset(base.get());
    mesh->segmentCount = -2;
    mesh->UpdateMesh();
    EXPECT_EQ(mesh->GetBentMesh()->GetVertexCount(), 0);
}

}  // namespace
}  // namespace engine
