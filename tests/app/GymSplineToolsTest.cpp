// The spline tools' gym (`holms run --scene Gym_SplineTools`): a ribbon mesh stretched from a marker to a
// walker and widened along its length, a path lit up to a fraction with a marker at the boundary, a
// locked path that a mover cannot bend beside a free twin that it does, and a mesh whose rebuilding is
// switched on at a moment of the clock.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/Mesh.h"
#include "engine/spline/SplineMesh.h"
#include "splines/SplineObject.h"
#include "splines/ToggleMeshUpdating.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

TEST(GymSplineTools, TheLockedPathHoldsItsNodeWhileTheFreeOneFollowsItsMover)
{
    const test::GymRun run = test::PlayGym("Gym_SplineTools");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    const Vector3 locked = run.frames.front().At("LockedPath_End");
    for (const test::TracedFrame& frame : run.frames)
    {
        const float t = frame.stageTime;
        EXPECT_EQ(frame.At("LockedPath_End"), locked) << "stage time " << t;
        EXPECT_NEAR(frame.At("FreePath_End").y, 5.0f * std::clamp(t / 10.0f, 0.0f, 1.0f), 2e-3f)
            << "stage time " << t;
        EXPECT_EQ(frame.At("HighlightMarker"), Vector3(3, 0, 8));
        if (HasFailure())
            return;
    }
}

class GymSplineToolsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_SplineTools");
        Step(1, kDt);
    }

    static engine::SplineMesh* MeshOf(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<engine::SplineMesh>();
    }
};

// The ribbon runs from the spawn marker to the walker, a segment a metre, and its half-width grows from
// 0.2 m at its start by its scale curve (1 to 3 over the path).
TEST_F(GymSplineToolsInPlay, TheRibbonStretchesToTheWalkerAndWidensAlongItsPath)
{
    JumpTo(5.0f);
    Step(1, kDt);
    const float walker = engine::GameObject::Find("Walker")->GetComponent<SplineObject>()->splineOffset();
    ASSERT_GT(walker, 9.0f);
    engine::SplineMesh* ribbon = MeshOf("Ribbon");
    EXPECT_NEAR(ribbon->segmentEnd, walker / 20.0f, 1e-5f);
    EXPECT_EQ(ribbon->segmentCount, static_cast<int>(std::ceil(walker)));
    const engine::Mesh* bent = ribbon->GetBentMesh();
    ASSERT_NE(bent, nullptr);
    float farthest = 0.0f;
    float widestNearStart = 0.0f;
    float widestNearEnd = 0.0f;
    for (const Vector3& vertex : bent->vertices)
    {
        farthest = std::max(farthest, vertex.x);
        if (vertex.x < 0.01f)
            widestNearStart = std::max(widestNearStart, std::abs(vertex.z - 4.0f));
    }
    for (const Vector3& vertex : bent->vertices)
    {
        if (vertex.x > farthest - 0.01f)
            widestNearEnd = std::max(widestNearEnd, std::abs(vertex.z - 4.0f));
    }
    EXPECT_NEAR(farthest, walker, 1e-3f);
    EXPECT_NEAR(widestNearStart, 0.2f, 1e-4f);
    EXPECT_NEAR(widestNearEnd, 0.2f * (1.0f + 2.0f * walker / 20.0f), 1e-3f);
}

// The lit part runs to 0.3 of the path (three one-metre segments), the dark part on from there.
TEST_F(GymSplineToolsInPlay, TheHighlightSplitsThePathAtItsValue)
{
    engine::SplineMesh* lit = MeshOf("LitPart");
    engine::SplineMesh* dark = MeshOf("DarkPart");
    EXPECT_EQ(lit->segmentCount, 3);
    EXPECT_FLOAT_EQ(lit->segmentEnd, 0.3f);
    EXPECT_EQ(dark->segmentCount, 7);
    EXPECT_FLOAT_EQ(dark->segmentStart, 0.3f);
    EXPECT_FLOAT_EQ(dark->segmentEnd, 1.0f);
}

// Before 3 s its switch is hidden and the mesh does not rebuild; from 3 s it rebuilds when its spline
// changes; hidden again when the clock goes back.
TEST_F(GymSplineToolsInPlay, TheMeshRebuildsOnlyWhileItsSwitchIsShown)
{
    engine::SplineMesh* mesh = MeshOf("SwitchedMesh");
    const std::vector<ToggleMeshUpdating*> switches = engine::FindObjectsOfType<ToggleMeshUpdating>(true);
    ASSERT_EQ(switches.size(), 1u);
    engine::GameObject* meshSwitch = switches.front()->GetGameObject();
    EXPECT_FALSE(meshSwitch->GetActiveSelf());
    EXPECT_EQ(mesh->updateMode, engine::SplineMeshUpdateMode::DontUpdate);
    JumpTo(3.5f);
    Step(1, kDt);
    EXPECT_TRUE(meshSwitch->GetActiveSelf());
    EXPECT_EQ(mesh->updateMode, engine::SplineMeshUpdateMode::WhenSplineChanged);
    EXPECT_NE(mesh->GetBentMesh(), nullptr);
    JumpTo(2.0f);
    Step(1, kDt);
    EXPECT_FALSE(meshSwitch->GetActiveSelf());
    EXPECT_EQ(mesh->updateMode, engine::SplineMeshUpdateMode::DontUpdate);
}

}  // namespace
}  // namespace holms
