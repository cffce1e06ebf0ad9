/*
 * Runs the transform components in a small scene and checks the position, rotation or scale they
 * leave behind. Components either act on a direct call, such as `Apply` or `BakeTransform`, or are
 * left to the frame loop, which `Step` advances by the given number of frames. Fields are set
 * before the first such call or step, because that is when the component reads them. Angles are in
 * degrees and forward is +Z, so the expected values follow from simple right-angle layouts.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/scene/LookAtTransform.h"
#include "foundation/scene/LookAtTransformEvent.h"
#include "foundation/scene/NormaliseTransform.h"
#include "stagetime/animation/TransformComponents.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace holms;

namespace
{
class TransformComponentsTest : public EngineTest
{
};

TEST_F(TransformComponentsTest, LookAtKeepsTheLockedAxis)
{
    GameObject* target = GameObject::Create("target");
    // With x at 0 the target lies straight ahead and above, so turning to it needs pitch but a yaw
    // of 0. Any other yaw must therefore come from the looker's own starting angles.
    target->GetTransform()->SetPosition({0, 5, 10});
    struct Case
    {
        LookAtTransform::AxisLock lock;
        bool reverse;
    } cases[] = {{LookAtTransform::AxisLock::Y, false},
                 {LookAtTransform::AxisLock::Z, false},
                 {LookAtTransform::AxisLock::NONE, true}};
    for (const Case& c : cases)
    {
        GameObject* looker = GameObject::Create("looker");
        // Yaw and roll start at different non-zero values, so an angle that was kept can be told
        // from one that was recomputed.
        looker->GetTransform()->SetEulerAngles({0, 30, 20});
        auto* look = looker->AddComponent<LookAtTransform>();
        look->target = target->GetTransform();
        look->ignoreAxesRotation = c.lock;
        look->reverse = c.reverse;
        look->Apply();
        const Vector3 angles = looker->GetTransform()->GetEulerAngles();
        const Vector3 forward = looker->GetTransform()->GetRotation() * Vector3(0, 0, 1);
        if (c.lock == LookAtTransform::AxisLock::Y)
        {
            // The locked axis keeps its starting 30 degrees, while the unlocked roll of 20 is
            // cleared.
            EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
            EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
        }
        if (c.lock == LookAtTransform::AxisLock::Z)
        {
            EXPECT_NEAR(angles.z, 20.0f, 1e-3f);
            EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
        }
        // The unit direction to (0, 5, 10) has z = 10 / 11.18 = 0.894. Reversed, forward.z is
        // about -0.894, well below the limit.
        if (c.reverse)
        {
            EXPECT_LT(forward.z, -0.5f);
        }
        // Removed at once rather than at the end of a frame, so no looker is left over when the
        // next case starts.
        Object::DestroyImmediate(looker);
    }
}

TEST_F(TransformComponentsTest, ListenersTurnTowardsAnnouncedTargets)
{
    GameObject* target = GameObject::Create("target");
    target->GetTransform()->SetPosition({10, 0, 0});
    auto* announcer = GameObject::Create("announcer")->AddComponent<LookAtTransformEvent>();
    announcer->targetName = "Boat";
    announcer->targetTransform = target->GetTransform();
    auto* listener = GameObject::Create("listener")->AddComponent<LookAtTransformListener>();
    listener->targetName = "Boat";
    auto* deaf = GameObject::Create("deaf")->AddComponent<LookAtTransformListener>();
    deaf->targetName = "Nothing";
    // A starting yaw other than 0 makes an unwanted turn visible: facing the target at +X would
    // give 90, and a reset would give 0.
    deaf->GetTransform()->SetEulerAngles({0, 45, 0});
    // The result is read after two frames, so the check does not depend on the listener reacting
    // in the very frame of the announcement.
    Step(2);
    const Vector3 forward = listener->GetTransform()->GetRotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(deaf->GetTransform()->GetEulerAngles().y, 45.0f, 1e-3f);
}

// In play mode an object without a parent is destroyed unless `persistWithNoParent` is set. An
// object with a parent survives and keeps its local position.
TEST_F(TransformComponentsTest, EnforceDefaultTransformRemovesRootsInPlay)
{
    Application::SetIsPlaying(true);
    GameObject* root = GameObject::Create("root");
    root->AddComponent<EnforceDefaultTransform>();
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<EnforceDefaultTransform>()->persistWithNoParent = true;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 2, 3});
    child->AddComponent<EnforceDefaultTransform>();
    // Taken before the step because the raw `root` pointer may not be used once the object is
    // destroyed; the reference then reads as null instead.
    const Ref<GameObject> rootRef(root);
    Step();
    EXPECT_EQ(rootRef.Get(), nullptr);
    EXPECT_NE(Ref<GameObject>(kept).Get(), nullptr);
    EXPECT_EQ(child->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));  // left alone in play
}

TEST_F(TransformComponentsTest, FlipScaleAndProgress)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    child->GetTransform()->SetLocalScale({2, 1, 1});
    parent->AddComponent<FlipChild>()->flipX = true;
    // A sign toggled anew in both frames would be back at 2, so -2 also shows that the flip does
    // not repeat.
    Step(2);
    EXPECT_EQ(child->GetTransform()->GetLocalScale(), Vector3(-2, 1, 1));

    auto* scale = GameObject::Create("scaled")->AddComponent<ScaleOverTimeCurve>();
    // A zero duration leaves no range to divide the elapsed time by. The curve gives 0.5 at time
    // 0, which with an amount of 1 lifts the scale from 1 to 1.5; adding it up over the three
    // frames would give 2.5.
    scale->curveDuration = 0.0f;
    scale->scaleAmount = 1.0f;
    scale->curve = AnimationCurve({Keyframe(0, 0.5f), Keyframe(1, 3.0f)});
    Step(3);
    EXPECT_EQ(scale->GetTransform()->GetLocalScale(), Vector3(1.5f));  // evaluated at 0 every frame

    auto* progress = GameObject::Create("moved")->AddComponent<ProgressTranslate>();
    progress->startPosition = {1, 0, 0};
    progress->offset = {0, 2, 0};
    // Past the end on purpose: the fraction is limited to 1, giving (1, 0, 0) + (0, 2, 0). Without
    // the limit y would be 3.
    progress->percent = 1.5f;
    Step();
    EXPECT_EQ(progress->GetTransform()->GetLocalPosition(), Vector3(1, 2, 0));

    auto* bake = GameObject::Create("baked")->AddComponent<BakedMatchTransform>();
    GameObject* anchor = GameObject::Create("anchor");
    anchor->GetTransform()->SetPosition({5, 0, 0});
    anchor->GetTransform()->SetEulerAngles({0, 90, 0});
    bake->target = anchor->GetTransform();
    // The offset is in the target's own axes. A yaw of 90 turns (0, 0, 1) into (1, 0, 0), so x
    // becomes 5 + 1 = 6; an offset in world axes would leave x at 5.
    bake->offset = {0, 0, 1};
    bake->matchRotation = true;
    bake->BakeTransform();
    EXPECT_NEAR(bake->GetTransform()->GetPosition().x, 6.0f, 1e-5f);
    EXPECT_NEAR(bake->GetTransform()->GetEulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
