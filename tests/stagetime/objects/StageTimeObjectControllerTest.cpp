/*
 * Places controllers on small hand-built splines and checks what they answer about the node ahead,
 * the character and lantern holder beside their spline object, and their future path. Controllers
 * come from the fixture's helpers; the tests then change the spline object's offset or components
 * directly and ask again. Order matters in the lantern tests, because the first IsLanternHolder
 * answer is stored in lanternHolderState and reused.
 */
#include "stagetime/objects/StageTimeObjectController.h"

#include <gtest/gtest.h>

#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
using engine::Vector3;

class StageTimeObjectControllerTest : public test::SplineTestWorld
{
};

TEST_F(StageTimeObjectControllerTest, ApproachesANodeAheadOnItsSpline)
{
    engine::SplineNode* shared = MakeNode("Shared", Vector3(6, 0, 0));
    // The shared node sits at offset 6 on A and also starts B. The controller begins at offset 2,
    // so the node is 4 units ahead; at 6 it is reached and at 8 passed, and both count as not
    // approaching.
    engine::Spline* a =
        MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), shared, MakeNode("A1", Vector3(10, 0, 0))});
    engine::Spline* b = MakeSplineThrough("B", {shared, MakeNode("B1", Vector3(6, 0, 5))});
    StageTimeObjectController* controller = MakeController("Prop", a, 2.0f);

    EXPECT_TRUE(controller->IsApproachingNode(shared));
    controller->splineObject()->SetSplineOffset(6.0f);
    EXPECT_FALSE(controller->IsApproachingNode(shared));
    controller->splineObject()->SetSplineOffset(8.0f);
    EXPECT_FALSE(controller->IsApproachingNode(shared));
    // A node that is not on the object's current spline is never approached.
    EXPECT_FALSE(controller->IsApproachingNode(b->GetNode(1)));
    EXPECT_FALSE(controller->IsApproachingNode(nullptr));
    // Without a spline object there is no position to compare, so the answer is false, as for a
    // null node.
    controller->_splineObject.Reset();
    EXPECT_FALSE(controller->IsApproachingNode(shared));
}

TEST_F(StageTimeObjectControllerTest, CharacterAndLanternHolderAreLookedUpOnTheSplineObject)
{
    engine::Spline* line = MakeLine("Line", 10.0f);
    StageTimeObjectController* prop = MakeController("Prop", line, 0.0f);
    EXPECT_EQ(prop->character(), nullptr);
    EXPECT_EQ(prop->characterIdentifier(), CharacterIdentifier::Unknown);

    StageTimeObjectController* odile = MakeController("Odile", line, 0.0f, CharacterIdentifier::Odile);
    EXPECT_EQ(odile->characterIdentifier(), CharacterIdentifier::Odile);
    EXPECT_EQ(odile->character(), odile->splineObject()->GetComponent<Character>());

    // The holder answer is kept once known: a holder added later is not seen by IsLanternHolder.
    EXPECT_FALSE(prop->IsLanternHolder());
    EXPECT_EQ(prop->lanternHolderState, StageTimeObjectController::LanternHolderState::NOTHolder);
    auto* holder = prop->splineObject()->GetGameObject()->AddComponent<test::TestLanternHolder>();
    EXPECT_FALSE(prop->IsLanternHolder());
    EXPECT_EQ(prop->GetLanternHolder(), holder);

    // This controller has not been asked yet, so its first answer is worked out with the holder
    // already in place and stored as Holder.
    odile->splineObject()->GetGameObject()->AddComponent<test::TestLanternHolder>();
    EXPECT_TRUE(odile->IsLanternHolder());
    EXPECT_EQ(odile->lanternHolderState, StageTimeObjectController::LanternHolderState::Holder);
}

TEST_F(StageTimeObjectControllerTest, LinkingAfterTheKnownHolderIsGoneListensToNothing)
{
    engine::Spline* line = MakeLine("Line", 10.0f);
    StageTimeObjectController* odile = MakeController("Odile", line, 0.0f, CharacterIdentifier::Odile);
    auto* holder = odile->splineObject()->GetGameObject()->AddComponent<test::TestLanternHolder>();
    odile->PlayMode_Initialise();
    ASSERT_TRUE(odile->HasPeriods());
    ASSERT_TRUE(odile->IsLanternHolder());
    // The call above has stored the Holder answer, so linking now meets a known holder whose
    // component no longer exists. It must cope with the null that GetLanternHolder then returns.
    engine::Object::DestroyImmediate(holder);

    odile->PlayMode_Link();
    EXPECT_TRUE(odile->IsLanternHolder());
    EXPECT_EQ(odile->GetLanternHolder(), nullptr);
}

TEST_F(StageTimeObjectControllerTest, RecalculatingTellsTheFuturePathListeners)
{
    StageTimeObjectController* controller = MakeController("Prop", MakeLine("Line", 10.0f), 0.0f);
    int heard = 0;
    engine::Subscription subscription = controller->OnChangedFuturePath.Subscribe(
        [&](StageTimeObjectController* changed)
        {
            EXPECT_EQ(changed, controller);
            ++heard;
        });
    controller->RecalculateCurrentPeriod();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace holms
