/*
 * Exercises a marker that is found by holding at its spot for a while. The fixture puts a cart on
 * a timed path and jumps stage time to bring it into or out of the zone, then steps real time
 * while counters and a list record the marker's static events. The figures rest on a hold of 3
 * seconds.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "input/HolmInputManager.h"
#include "stagetime/HoldMomentSplineMarker.h"
#include "stagetime/StageTimeObjectController.h"
#include "tests/stagetime/ControllerTestLevel.h"

namespace holms
{
namespace
{
constexpr double kRealDt = 0.1;

// A cart that reaches a hold-moment zone round 10 m at 5 s (the zone spans 9.3 m to 10.7 m) and
// stands there while real time runs; the events are recorded.
class HoldMomentSplineMarkerTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        engine::Spline* path = MakeLine("Path", 30.0f);
        spot = AddMarker<HoldMomentSplineMarker>("Spot", path, 10.0f);
        cart = AddProp("Cart", path, 0.0f);
        spot->trackObject.Reset(cart);
        input = engine::GameObject::Create("Input")->AddComponent<HolmInputManager>();
        subscriptions.push_back(
            HoldMomentSplineMarker::OnEnteredHoldMomentArea.Subscribe([this] { ++entered; }));
        subscriptions.push_back(
            HoldMomentSplineMarker::OnExitedHoldMomentArea.Subscribe([this] { ++exited; }));
        subscriptions.push_back(HoldMomentSplineMarker::OnFoundHoldMoment.Subscribe(
            [this](HoldMomentSplineMarker*) { ++found; }));
        subscriptions.push_back(HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Subscribe(
            [this](float hint, float progress) { hints.emplace_back(hint, progress); }));
        // Comes last, so the tracked cart and the event handlers are in place before the level
        // starts.
        Start();
    }

    HoldMomentSplineMarker* spot = nullptr;
    StageTimeObjectController* cart = nullptr;
    HolmInputManager* input = nullptr;
    std::vector<engine::Subscription> subscriptions;
    int entered = 0;
    int exited = 0;
    int found = 0;
    std::vector<std::pair<float, float>> hints;
};

TEST_F(HoldMomentSplineMarkerTest, HoldingBuildsTheHintAndLettingGoFadesItAway)
{
    JumpTo(5.0f);
    // Drops what the jump itself may have raised, so the last entry comes from the steps that
    // follow.
    hints.clear();
    Step(15, kRealDt);
    EXPECT_EQ(entered, 1);
    // 15 steps of 0.1 make 1.5 seconds, half of the hold.
    EXPECT_NEAR(spot->hintAmount, 0.5f, 1e-4f);
    ASSERT_FALSE(hints.empty());
    EXPECT_NEAR(hints.back().first, 0.5f, 1e-4f);
    EXPECT_NEAR(hints.back().second, 0.5f, 1e-4f);

    hints.clear();
    JumpTo(8.0f);
    Step(3, kRealDt);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(spot->hintAmount, 0.0f);
    for (const auto& [hint, progress] : hints)
        EXPECT_EQ(hint, progress);
    EXPECT_EQ(found, 0);
}

TEST_F(HoldMomentSplineMarkerTest, BlockedInputOrAHeldResolveCountsAsLettingGo)
{
    JumpTo(5.0f);
    Step(5, kRealDt);
    ASSERT_GT(spot->hintAmount, 0.0f);

    // Blocking ends the hold although the cart is still in the zone, and unblocking starts a new
    // one, hence the second entry.
    input->BlockInput(InputManager::BlockReason::MENU);
    Step(3, kRealDt);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(spot->hintAmount, 0.0f);
    input->UnblockInput(InputManager::BlockReason::MENU);
    Step(2, kRealDt);
    EXPECT_EQ(entered, 2);

    spot->constellationResolving = true;
    Step(1, kRealDt);
    EXPECT_EQ(exited, 2);
}

TEST_F(HoldMomentSplineMarkerTest, IsFoundOnceAfterHoldingForItsDuration)
{
    JumpTo(5.0f);
    // 2.9 seconds fall short and two more steps reach 3.1. Staying off exactly 3.0 keeps rounding
    // in the sum of 0.1 steps from deciding the result.
    Step(29, kRealDt);
    EXPECT_EQ(found, 0);
    Step(2, kRealDt);
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(spot->hasFound);
    // Leaving and coming back raises nothing more.
    const size_t hintEvents = hints.size();
    JumpTo(8.0f);
    JumpTo(5.0f);
    // 4 seconds would be long enough for a second find if one were still possible.
    Step(40, kRealDt);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(exited, 0);
    EXPECT_EQ(hints.size(), hintEvents);
}

TEST_F(HoldMomentSplineMarkerTest, WithoutADurationItIsFoundAtOnceWherever)
{
    // The cart is still at the start of its path, outside the zone, so a zero hold does not depend
    // on being there.
    spot->holdDuration = 0.0f;
    Step(1, kDt);
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace holms
