/*
 * Checks the limb, head and foot solvers on tiny rigs whose correct poses can be worked out by
 * hand. A test places a target, sets a weight and steps the engine; the solvers then move the
 * bones during that frame. Bones keep the pose a solver gave them, so positions used as a starting
 * point are read before the step.
 */
#include "engine/ik/FullBodyBipedIK.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
// An arm along +X: shoulder at the origin, elbow at 1, hand at 2, each bone a child of the one before.
class FullBodyBipedIKTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        rig = GameObject::Create("Rig");
        ik = rig->AddComponent<FullBodyBipedIK>();
        shoulder = GameObject::Create("Shoulder", rig->GetTransform())->GetTransform();
        elbow = GameObject::Create("Elbow", shoulder)->GetTransform();
        hand = GameObject::Create("Hand", elbow)->GetTransform();
        elbow->SetLocalPosition({1.0f, 0.0f, 0.0f});
        // A slight bend so the arm has a plane to bend in.
        hand->SetLocalPosition({1.0f, 0.0f, 0.05f});
        ik->references.leftUpperArm.Reset(shoulder);
        ik->references.leftForearm.Reset(elbow);
        ik->references.leftHand.Reset(hand);
        target = GameObject::Create("Target")->GetTransform();
        ik->leftHand.target.Reset(target);
    }

    GameObject* rig = nullptr;
    FullBodyBipedIK* ik = nullptr;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
    Transform* target = nullptr;
};

TEST_F(FullBodyBipedIKTest, WeightZeroLeavesThePoseAndWeightOneReachesAReachableTarget)
{
    // About 1.41 from the shoulder, well within the arm's length of about 2.
    target->SetPosition({1.0f, 1.0f, 0.0f});
    const Vector3 handBefore = hand->GetPosition();
    const Quaternion shoulderBefore = shoulder->GetRotation();
    Step();
    EXPECT_EQ(hand->GetPosition(), handBefore);
    EXPECT_EQ(shoulder->GetRotation(), shoulderBefore);
    // The solver runs even at weight 0; it just leaves the pose as it is.
    EXPECT_EQ(ik->GetSolveCount(), 1);

    ik->leftHand.positionWeight = 1.0f;
    Step();
    EXPECT_LT(Distance(hand->GetPosition(), target->GetPosition()), 1e-3f);
    // The bones keep their lengths.
    EXPECT_NEAR(Distance(shoulder->GetPosition(), elbow->GetPosition()), 1.0f, 1e-4f);
}

// The hand starts at (2, 0, 0.05) and the first target is (1.4, 0.4, 0.05), so half weight should
// bring it to (1.7, 0.2, 0.05). The second target is 5 away, out of reach.
TEST_F(FullBodyBipedIKTest, HalfWeightGoesHalfWayAndAnUnreachableTargetStretchesTheArmTowardsIt)
{
    const Vector3 start = hand->GetPosition();
    target->SetPosition(start + Vector3(-0.6f, 0.4f, 0.0f));
    ik->leftHand.positionWeight = 0.5f;
    Step();
    EXPECT_LT(Distance(hand->GetPosition(), start + Vector3(-0.3f, 0.2f, 0.0f)), 1e-3f);

    ik->leftHand.positionWeight = 1.0f;
    target->SetPosition({0.0f, 5.0f, 0.0f});
    Step();
    // The forearm is slightly longer than 1 because of its bend offset: the square root of 1.0025,
    // about 1.00125. The stretched arm measures about 2.00125, and the hand ends at that height
    // straight above the shoulder.
    const float armLength = 1.0f + Magnitude(Vector3(1.0f, 0.0f, 0.05f));
    EXPECT_NEAR(hand->GetPosition().y, armLength, 1e-4f);
    EXPECT_NEAR(hand->GetPosition().x, 0.0f, 1e-3f);
}

TEST_F(FullBodyBipedIKTest, ADisabledSolverMovesNothing)
{
    target->SetPosition({1.0f, 1.0f, 0.0f});
    ik->leftHand.positionWeight = 1.0f;
    ik->SetEnabled(false);
    const Vector3 before = hand->GetPosition();
    Step();
    EXPECT_EQ(hand->GetPosition(), before);
}

TEST_F(FullBodyBipedIKTest, LookAtTurnsTheHeadByItsWeight)
{
    auto* look = rig->AddComponent<LookAtIK>();
    Transform* head = GameObject::Create("Head", rig->GetTransform())->GetTransform();
    look->head.Reset(head);
    // The target lies a full 90 degrees to the side of the head's forward direction, so clamping
    // is turned off to let the head turn all the way.
    look->clampWeight = 0.0f;
    look->IKPosition = {10.0f, 0.0f, 0.0f};
    Step();
    EXPECT_NEAR(Dot(head->GetForward(), Vector3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-5f);
    look->IKPositionWeight = 1.0f;
    Step();
    EXPECT_NEAR(Dot(head->GetForward(), Vector3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}

TEST_F(FullBodyBipedIKTest, GrounderPutsTheFootOnTheGroundBelow)
{
    Transform* hip = GameObject::Create("Hip", rig->GetTransform())->GetTransform();
    Transform* knee = GameObject::Create("Knee", hip)->GetTransform();
    Transform* foot = GameObject::Create("Foot", knee)->GetTransform();
    // The foot starts at 1.7 - 0.9 - 0.9 = -0.1, below the ground. The knee's offset of 0.1 along
    // Z gives the leg a plane to bend in.
    hip->SetPosition({0.0f, 1.7f, 0.0f});
    knee->SetLocalPosition({0.0f, -0.9f, 0.1f});
    foot->SetLocalPosition({0.0f, -0.9f, -0.1f});
    ik->references.leftThigh.Reset(hip);
    ik->references.leftCalf.Reset(knee);
    ik->references.leftFoot.Reset(foot);
    auto* ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
    // A box 0.5 high centred at -0.25 has its top at 0, so the foot has to be lifted by 0.1.
    ground->GetTransform()->SetPosition({0.0f, -0.25f, 0.0f});
    ground->size = {10.0f, 0.5f, 10.0f};
    auto* grounder = rig->AddComponent<GrounderFBBIK>();
    // The grounder works through the full-body solver, so it needs this link and the leg
    // references set above.
    grounder->ik.Reset(ik);
    Step();
    EXPECT_NEAR(foot->GetPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
