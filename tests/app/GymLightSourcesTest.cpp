// The light sources' gym: Odile carries the lit lantern past a torch, which the lantern lights as she
// passes and which then keeps a shy prop beside it small once she has gone; past vines by a lamp whose
// invisible light keeps them receded and their gate open before the lantern comes anywhere near; and up
// to dark vines, which have no such light and whose gate holds her, the lantern passing too far from
// their root. Played by the game on its shipped script (the stick held forwards), and stepped frame by
// frame on it.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "splines/SplineObject.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_LightSources";

float OffsetAt(const test::GymRun& run, size_t frame)
{
    return run.frames.at(frame).line["objects"][0]["offset"].get<float>();
}

TEST(GymLightSources, TheLampsLightOpensItsGateAndTheTorchIsLitOnTheWay)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 600));
    // The lamp's gate opens in the first frames, with the lantern sixteen metres away.
    const int lampOpen = run.FirstEvent("LampVines lift Gate_Lamp");
    ASSERT_GE(lampOpen, 0);
    EXPECT_LE(lampOpen, 2);
    EXPECT_LT(OffsetAt(run, static_cast<size_t>(lampOpen)), 1.0f);
    EXPECT_EQ(run.FirstEvent("DarkVines lift"), -1) << "no light comes within their root's reach";

    // The lantern lights the torch without a press as she reaches it.
    const int torch = run.FirstEvent("Odile used Torch");
    ASSERT_GT(torch, 0);
    EXPECT_NEAR(OffsetAt(run, static_cast<size_t>(torch)), 6.0f, 1.0f);

    // Through the lamp's gate without a halt, held at the dark one.
    EXPECT_GT(OffsetAt(run, 330), 16.0f);
    EXPECT_GT(OffsetAt(run, 599), 22.0f);
    EXPECT_LT(OffsetAt(run, 599), 24.0f);
    EXPECT_NEAR(OffsetAt(run, 599), OffsetAt(run, 540), 0.05f);
}

class GymLightSourcesInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static float ShyScale() { return Find("ShyProp")->GetTransform()->GetLocalScale().x; }
};

// The shy prop is full size while every light is far, and small beside the lit torch once the lantern
// has gone on: at 2.7 m from the torch, between its hidden radius of 1 m and its outer one of 4 m.
TEST_F(GymLightSourcesInPlay, TheLitTorchKeepsTheShyPropSmallAfterTheLanternHasGone)
{
    PlayTo(30);
    EXPECT_FALSE(Find<InteractiveIgnitable>("Torch")->IsLit());
    EXPECT_FLOAT_EQ(ShyScale(), 1.0f);
    PlayTo(260);
    ASSERT_TRUE(Find<InteractiveIgnitable>("Torch")->IsLit());
    ASSERT_GT(Find<SplineObject>("Odile")->splineOffset(), 12.5f) << "the lantern more than 4 m from it";
    const float distance = 2.6926f;  // from (6, 1, 1.5) to (8, 0, 3)
    EXPECT_NEAR(ShyScale(), 0.2f + 0.8f * (distance - 1.0f) / 3.0f, 1e-3f);
}

// The lamp's vines have receded fully; the dark ones stay grown though the lantern stands at their gate.
TEST_F(GymLightSourcesInPlay, TheLampsVinesRecedeAndTheDarkOnesStayGrown)
{
    PlayTo(598);
    EXPECT_NEAR(Find<LightPhobicVines>("LampGrowth")->visibleStrength, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Find<LightPhobicVines>("DarkGrowth")->visibleStrength, 0.0f);
}

}  // namespace
}  // namespace holms
