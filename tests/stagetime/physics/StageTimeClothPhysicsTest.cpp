/*
 * Plays a cloth recording, one list of poses per vertex, onto a playback mesh and checks the
 * vertices and normals it writes. The fixture builds an owner with two children, one for the live
 * cloth and one for playback, and each test sets the stage clock and runs a step through StepAt.
 * Time on that clock minus the start time of 10 is the time in the recording, so 10.5 means half a
 * second in. The tests cover moving in both directions, skipped writes, a recording that does not
 * fit the mesh, and the recording state.
 */
#include "stagetime/physics/StageTimeClothPhysics.h"

#include <memory>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/game/MeshData.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;
using engine::test::Apart;
using engine::test::ExpectNear;

// Two vertices: the first rises one unit per physics second, the second turns its normal about +Z.
class StageTimeClothPhysicsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // StepAt sets the time through the manager, so it is created first.
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        recording = std::make_unique<MultiRecordedStageTimePhysicsData>();
        recording->step = 1.0f;
        const engine::Quaternion none = engine::QuaternionIdentity();
        const engine::Quaternion quarter = engine::QuaternionFromEuler({0.0f, 0.0f, 90.0f});
        // The index of a list is the index of its vertex. Three samples with a step of 1 make a
        // duration of 3, although the last sample is already reached at 2.
        recording->transformHistories = {
            MultiRecordedStageTimePhysicsData::QuantTxList(
                {QuantTx({0, 0, 0}, none), QuantTx({0, 1, 0}, none), QuantTx({0, 2, 0}, none)}),
            MultiRecordedStageTimePhysicsData::QuantTxList(
                {QuantTx({1, 0, 0}, none), QuantTx({1, 0, 0}, quarter), QuantTx({1, 0, 0}, quarter)}),
        };
        restMesh = std::make_unique<engine::Mesh>();
        // Both rest normals point along +X, so a turned normal can only come from the recorded
        // rotation.
        restMesh->vertices = {Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f)};
        restMesh->normals = {Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)};
        stored = std::make_unique<MeshData>();
        stored->vertices = restMesh->vertices;
        stored->normals = restMesh->normals;
        stored->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}};
        stored->triangles = {0, 1, 0};

        owner = engine::GameObject::Create("Flag");
        engine::GameObject* live = engine::GameObject::Create("LiveCloth", owner->GetTransform());
        live->AddComponent<engine::Cloth>();
        live->AddComponent<engine::SkinnedMeshRenderer>()->sharedMesh = restMesh.get();
        filter =
            engine::GameObject::Create("Playback", owner->GetTransform())->AddComponent<engine::MeshFilter>();
        // Playback starts hidden, so finding it active later proves that the component switched it
        // on.
        filter->GetGameObject()->SetActive(false);
        // The two children exist before the component is added. Nothing here sets clothToRecord,
        // yet the tests read it, so the component has to find the live cloth by itself.
        cloth = owner->AddComponent<StageTimeClothPhysics>();
        // The fixture's unique pointers own the recording and the meshes; the components only
        // refer to them, so they must stay alive while steps run.
        cloth->physicsRecordingData = recording.get();
        cloth->playbackMeshFilter = filter;
        cloth->playbackMeshData = stored.get();
        // Keeps the start time at the fixed 10 that the tests count from, instead of one taken
        // when the component is enabled.
        cloth->setStartTimeOnEnable = false;
        cloth->startTime = 10.0f;
    }

    // The clock is set before the step so that the component sees the new time within that same
    // step.
    static void StepAt(float t)
    {
        StageTimeManager::SetTime(TimeType::StageTime, t);
        Step();
    }

    std::unique_ptr<MultiRecordedStageTimePhysicsData> recording;
    std::unique_ptr<engine::Mesh> restMesh;
    std::unique_ptr<MeshData> stored;
    engine::GameObject* owner = nullptr;
    engine::MeshFilter* filter = nullptr;
    StageTimeClothPhysics* cloth = nullptr;
};

TEST_F(StageTimeClothPhysicsTest, PlaybackHidesTheLiveClothAndWritesTheRecordedVerticesAndNormals)
{
    StepAt(10.5f);
    EXPECT_FALSE(cloth->clothToRecord->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(filter->GetGameObject()->GetActiveSelf());
    engine::Mesh* mesh = cloth->GetPlaybackMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(filter->GetSharedMesh(), mesh);
    EXPECT_EQ(mesh->uv, stored->uv);
    EXPECT_EQ(mesh->triangles, stored->triangles);
    // The fixture never calls UpdateDuration, so the value of 3 * 1.0 has been filled in by the
    // time the first step is over.
    EXPECT_FLOAT_EQ(recording->duration, 3.0f);
    ExpectNear(mesh->vertices[0], {0.0f, 0.5f, 0.0f}, 1e-5f, Apart::Distance);
    // Halfway through the quarter turn: the rest normal +X turned 45 degrees towards +Y.
    ExpectNear(mesh->normals[1], {0.70710677f, 0.70710677f, 0.0f}, 1e-5f, Apart::Distance);

    // Forwards, back and a jump give the same mesh at the same time.
    for (float t : {11.0f, 12.5f, 11.5f, 10.0f, 12.0f, 10.5f})
    {
        SCOPED_TRACE(t);
        StepAt(t);
        // The time in the recording is limited by the duration of 3, the height by the last sample
        // at 2. At 12.5 that gives 2.5 seconds past but a height of 2.
        const float physics = std::min(t - 10.0f, 3.0f);
        ExpectNear(mesh->vertices[0], {0.0f, std::min(physics, 2.0f), 0.0f}, 1e-5f, Apart::Distance);
        EXPECT_FLOAT_EQ(cloth->prevSecondsPast, physics);
    }
    ExpectNear(mesh->vertices[0], {0.0f, 0.5f, 0.0f}, 1e-5f, Apart::Distance);
}

TEST_F(StageTimeClothPhysicsTest, ATimeThatHardlyMovedLeavesTheMeshAlone)
{
    StepAt(10.5f);
    engine::Mesh* mesh = cloth->GetPlaybackMesh();
    // A marker value put straight into the mesh shows whether a step wrote to it, which comparing
    // two nearly equal heights could not.
    mesh->vertices[0] = Vector3(9.0f);  // would be overwritten by a write
    StepAt(10.5005f);
    EXPECT_EQ(mesh->vertices[0], Vector3(9.0f));
    // A change of 0.0005 was skipped, while now, 0.002 after the last written time, the vertex is
    // written again from the recording.
    StepAt(10.502f);
    ExpectNear(mesh->vertices[0], {0.0f, 0.502f, 0.0f}, 1e-5f, Apart::Distance);
}

TEST_F(StageTimeClothPhysicsTest, ARecordingOfAnotherVertexCountComputesButLeavesTheMeshUntouched)
{
    // One list is left for two vertices. The position is still computed, at height 1 after one
    // second, but the sizes differ and so the mesh keeps its stored vertices.
    recording->transformHistories.pop_back();
    StepAt(11.0f);
    EXPECT_EQ(cloth->positions.size(), 1u);
    ExpectNear(cloth->positions[0], {0.0f, 1.0f, 0.0f}, 1e-5f, Apart::Distance);
    EXPECT_EQ(cloth->GetPlaybackMesh()->vertices, stored->vertices);
}

TEST_F(StageTimeClothPhysicsTest, RecordingStateShowsTheLiveClothAndCollidersCanBeSwitchedBackOn)
{
    cloth->state = StageTimeClothPhysics::State::Recording;
    StepAt(11.0f);
    EXPECT_TRUE(cloth->clothToRecord->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(filter->GetGameObject()->GetActiveSelf());
    // At 11 playback would have lifted the first vertex to 1; in this state the mesh keeps its
    // stored shape.
    EXPECT_EQ(cloth->GetPlaybackMesh()->vertices, stored->vertices);

    engine::GameObject* parent = engine::GameObject::Create("Poles");
    auto* pole =
        engine::GameObject::Create("Pole", parent->GetTransform())->AddComponent<engine::CapsuleCollider>();
    // Both the parent and the pole are switched off. Activating the pole alone would not make it
    // active in the hierarchy, so EnableColliders has to reach the parent too.
    parent->SetActive(false);
    pole->GetGameObject()->SetActive(false);
    StageTimeClothPhysics::EnableColliders(pole);
    EXPECT_TRUE(pole->GetGameObject()->GetActiveInHierarchy());
}

}  // namespace
}  // namespace holms
