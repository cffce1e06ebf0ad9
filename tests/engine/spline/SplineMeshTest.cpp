/*
 * Checks when a spline mesh rebuilds, where the bent copies of its base mesh land and how they are
 * cut into pieces. The tests start from a straight 10 m spline along x and a one-triangle base, so
 * expected positions can be worked out by hand as x coordinates. The timing test counts rebuilds
 * across Step, while the shape tests call UpdateMesh themselves before they read the results.
 */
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
        // The fixture owns the base and hands the component a raw pointer to it. Only vertex 2
        // lies at the far end of the z range 0 to 2, which lets a test tell a copy's start from
        // its end.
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
    // The order of the cases matters: WhenSplineChanged comes last, after other modes have built
    // from the current spline, so it expects 0. The loop also leaves that mode set for the checks
    // below.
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
    // Three frames follow each change, yet each change adds one build: one for the move and one
    // for the tension make 2.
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
    // Copies are appended whole, so vertex 3 is the second copy's vertex 0 (z 0, at 5 m) and
    // vertex 5 is its vertex 2 (z 2, at 10 m). Vertex 1 has height 1, which the y scale of 3
    // raises to 3.
    EXPECT_EQ(bent->triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // The base's z range is one copy's length: the second copy starts half way.
    EXPECT_NEAR(bent->vertices[3].x, 5.0f, 1e-3f);
    EXPECT_NEAR(bent->vertices[5].x, 10.0f, 1e-3f);
    EXPECT_NEAR(bent->vertices[1].y, 3.0f, 1e-3f);

    // A missing base or a negative copy count gives an empty mesh, not a null one. The base is put
    // back before the second check so that the count alone is what empties it.
    mesh->baseMesh.Reset();
    mesh->UpdateMesh();
    EXPECT_EQ(mesh->GetBentMesh()->GetVertexCount(), 0);
    mesh->baseMesh.Reset(base.get());
    mesh->segmentCount = -2;
    mesh->UpdateMesh();
    EXPECT_EQ(mesh->GetBentMesh()->GetVertexCount(), 0);
}

TEST_F(SplineMeshTest, SplitModesCutTheCopiesIntoPiecesBySplineSegmentOrOnePerCopy)
{
    // Two straight segments of 10 m: the middle node lies at param 0.5.
    spline->interpolationMode = SplineInterpolationMode::Linear;
    spline->CreateNode("C", Vector3(20.0f, 0.0f, 0.0f));
    mesh->segmentCount = 4;
    // Reads the pieces at the time of the call, so it has to run after UpdateMesh.
    auto spans = [&]
    {
        std::vector<std::pair<float, float>> result;
        for (const std::unique_ptr<Mesh>& piece : mesh->GetSplitMeshes())
            result.emplace_back(piece->GetBounds().GetMin().x, piece->GetBounds().GetMax().x);
        return result;
    };
    using Spans = std::vector<std::pair<float, float>>;
    // A splineSegment of -1 builds every segment. The vertices field counts the whole mesh, at
    // three per copy.
    struct Case
    {
        SplineMeshSplitMode mode;
        int count;
        int splineSegment;
        Spans expected;
        int vertices;
    };
    // Three copies: the middle one starts before the middle node, so it goes with the first segment.
    const Case cases[] = {
        {SplineMeshSplitMode::DontSplit, 4, -1, {}, 12},
        {SplineMeshSplitMode::BySplineSegment, 4, -1, {{0.0f, 10.0f}, {10.0f, 20.0f}}, 12},
        {SplineMeshSplitMode::BySplineSegment, 3, -1, {{0.0f, 13.333f}, {13.333f, 20.0f}}, 9},
        {SplineMeshSplitMode::BySplineSegment, 4, 1, {{10.0f, 20.0f}}, 6},
        {SplineMeshSplitMode::BySplineSegment, 4, 5, {}, 0},
        {SplineMeshSplitMode::BySplineParameter,
         4,
         -1,
         {{0.0f, 5.0f}, {5.0f, 10.0f}, {10.0f, 15.0f}, {15.0f, 20.0f}},
         12},
    };
    // Four copies are 5 m long and start at 0, 5, 10 and 15. Three copies are 6.667 m long, and
    // the second starts at param 1/3, below 0.5, so the first piece reaches 13.333.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.mode) << " " << c.count << " " << c.splineSegment);
        mesh->splitMode = c.mode;
        mesh->segmentCount = c.count;
        mesh->splineSegment = c.splineSegment;
        mesh->UpdateMesh();
        const Spans got = spans();
        // Stops here on a mismatch, because the loop below indexes both lists with one counter.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_NEAR(got[i].first, c.expected[i].first, 1e-3f);
            EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-3f);
        }
        // The whole mesh holds what was built; each piece's triangles index its own vertices.
        EXPECT_EQ(mesh->GetBentMesh()->GetVertexCount(), c.vertices);
        for (const std::unique_ptr<Mesh>& piece : mesh->GetSplitMeshes())
        {
            EXPECT_EQ(piece->triangles.size(), static_cast<size_t>(piece->GetVertexCount()));
            for (int32_t index : piece->triangles)
                EXPECT_LT(index, piece->GetVertexCount());
        }
    }

    // Closed, the spline has a third segment, from its last node back to its first.
    spline->autoClose = true;
    mesh->splitMode = SplineMeshSplitMode::BySplineSegment;
    mesh->splineSegment = -1;
    // The closed length is 10 + 10 + 20 = 40 m, so six copies of 6.667 m put at least one start in
    // each segment; with fewer copies a segment could stay empty and yield no piece.
    mesh->segmentCount = 6;
    mesh->UpdateMesh();
    EXPECT_EQ(mesh->GetSplitMeshes().size(), 3u);
}

}  // namespace
}  // namespace engine
