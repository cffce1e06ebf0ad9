#include "stagetime/objects/STOCManualTime.h"

#include <gtest/gtest.h>

#include "stagetime/objects/STOCManualTimePlayer.h"
#include "stagetime/objects/STOCManualTimePlayerLooped.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
constexpr double kFrame = 0.1;

// A cart on a 30 m line, posed by a manual time on its own object.
class STOCManualTimeTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        engine::Spline* path = MakeLine("Path", 30.0f);
        cart = AddProp("Cart", path, 0.0f);
        Start();
    }

    template <class T>
    T* Attach()
    {
        return cart->GetGameObject()->AddComponent<T>();
    }

    StageTimeObjectController* cart = nullptr;
};

TEST_F(STOCManualTimeTest, ForcesTheControllersTimeToItsClockPlusTheManualTime)
{
    auto* manual = Attach<STOCManualTime>();
    manual->manualTime = 3.0f;
    Step(2, kDt);
    EXPECT_EQ(manual->controller.Get(), cart);
    EXPECT_FLOAT_EQ(cart->GetVirtualTime(), 3.0f);
    EXPECT_NEAR(cart->splineObject()->splineOffset(), 3.0f * kPropSpeed, 1e-3f);

    // Scrubbing stage time forwards and back: the same moment, the same place.
    for (const float time : {2.0f, 5.0f, 2.0f})
    {
        SCOPED_TRACE(time);
        JumpTo(time);
        Step(1, kDt);
        EXPECT_NEAR(cart->GetVirtualTime(), time + 3.0f, 1e-3f);
        EXPECT_NEAR(cart->splineObject()->splineOffset(), (time + 3.0f) * kPropSpeed, 1e-2f);
    }
}

TEST_F(STOCManualTimeTest, APlayerStartsOneDeltaAheadAndRunsOnItsOwnClock)
{
    Step(1, kFrame);
    auto* player = Attach<STOCManualTimePlayer>();
    player->playSpeed = 0.5f;
    Step(1, kFrame);
    // The start step and the first frame both advanced.
    EXPECT_NEAR(player->manualTime, 2.0f * 0.5f * kFrame, 1e-5f);
    Step(8, kFrame);
    EXPECT_NEAR(player->manualTime, 10.0f * 0.5f * kFrame, 1e-4f);
    Step(1, kFrame);
    // Stage time stands; the cart still travels.
    EXPECT_NEAR(cart->GetVirtualTime(), player->manualTime, 1e-4f);
    EXPECT_GT(cart->splineObject()->splineOffset(), 0.0f);

    player->playSpeed = -1.0f;
    const float before = player->manualTime;
    Step(3, kFrame);
    EXPECT_NEAR(player->manualTime, before - 3.0f * kFrame, 1e-4f);
}

TEST_F(STOCManualTimeTest, ALoopedPlayerRepeatsItsSecondLap)
{
    Step(1, kFrame);
    auto* player = Attach<STOCManualTimePlayerLooped>();
    player->loopDuration = 3.0f;
    Step(1, kFrame);
    player->manualTime = 5.85f;
    const float expected[] = {5.95f, 3.05f, 3.15f};
    for (const float value : expected)
    {
        Step(1, kFrame);
        EXPECT_NEAR(player->manualTime, value, 1e-4f);
    }

    // Backwards it never wraps, even below zero.
    player->playSpeed = -1.0f;
    player->manualTime = 0.05f;
    Step(2, kFrame);
    EXPECT_NEAR(player->manualTime, -0.15f, 1e-4f);

    // Without a loop length it plays straight on.
    player->playSpeed = 1.0f;
    player->loopDuration = 0.0f;
    player->manualTime = 7.0f;
    Step(1, kFrame);
    EXPECT_NEAR(player->manualTime, 7.1f, 1e-4f);
}

}  // namespace
}  // namespace holms
