#include "stagetime/animation/StageTimeAnimatedSplineMesh.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/spline/SplineNode.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
// A rope: a spline mesh on a 10 m line whose end node mimics a handle that an animation moves.
class StageTimeAnimatedSplineMeshTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        engine::Application::SetIsPlaying(true);
        strip = std::make_unique<engine::Mesh>("Strip");
        strip->vertices = {{-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, 1.0f}, {0.5f, 0.0f, 1.0f}};
        strip->triangles = {0, 2, 1, 1, 2, 3};
        engine::Spline* rope = MakeLine("Rope", 10.0f);
        mesh = rope->GetGameObject()->AddComponent<engine::SplineMesh>();
        mesh->baseMesh.Reset(strip.get());
        mesh->segmentCount = 5;
        handle = engine::GameObject::Create("Handle")->GetTransform();
        handle->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
        auto* mimic = rope->GetNode(1)->GetGameObject()->AddComponent<MimicTransform>();
        mimic->target.Reset(handle);
        mimic->updateMode = MimicTransform::UpdateMode::MANUAL;
        animator = engine::GameObject::Create("Swing")->AddComponent<SimpleStageTimeAnimator>();
        engine::GameObject* object = engine::GameObject::Create("AnimatedRope");
        object->SetActive(false);
        animated = object->AddComponent<StageTimeAnimatedSplineMesh>();
        animated->splineMesh.Reset(mesh);
        animated->animator.Reset(animator);
        animated->mimics = {engine::Ref<MimicTransform>(mimic)};
        object->SetActive(true);
    }

    float EndX() const { return mesh->GetBentMesh()->GetBounds().GetMax().x; }

    std::unique_ptr<engine::Mesh> strip;
    engine::SplineMesh* mesh = nullptr;
    engine::Transform* handle = nullptr;
    SimpleStageTimeAnimator* animator = nullptr;
    StageTimeAnimatedSplineMesh* animated = nullptr;
};

TEST_F(StageTimeAnimatedSplineMeshTest, RebuildsOnlyWhenTheAnimationMovedAndMatchesEitherWay)
{
    EXPECT_EQ(mesh->updateMode, engine::SplineMeshUpdateMode::DontUpdate);
    Step(6);  // the start's rebuilds, including the one 0.05 s later
    ASSERT_NE(mesh->GetBentMesh(), nullptr);
    EXPECT_NEAR(EndX(), 10.0f, 1e-3f);
    const int settled = mesh->GetRebuildCount();
    EXPECT_GE(settled, 2);

    // The handle moves but the animation's time does not: nothing is rebuilt.
    handle->SetPosition(engine::Vector3(14.0f, 0.0f, 0.0f));
    Step(3);
    EXPECT_EQ(mesh->GetRebuildCount(), settled);
    EXPECT_NEAR(EndX(), 10.0f, 1e-3f);

    // The animation moves: one rebuild, after the node caught up with its handle.
    animator->normalisedTime = 0.5f;
    Step();
    EXPECT_EQ(mesh->GetRebuildCount(), settled + 1);
    EXPECT_NEAR(EndX(), 14.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animated->previousTime, 0.5f);
    const std::vector<engine::Vector3> atHalf = mesh->GetBentMesh()->vertices;

    // Back to the start and forwards again: the same time shows the same rope.
    animator->normalisedTime = 0.0f;
    handle->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    Step();
    EXPECT_NEAR(EndX(), 10.0f, 1e-3f);
    animator->normalisedTime = 0.5f;
    handle->SetPosition(engine::Vector3(14.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(mesh->GetBentMesh()->vertices, atHalf);
    EXPECT_EQ(mesh->GetRebuildCount(), settled + 3);
}

}  // namespace
}  // namespace holms
