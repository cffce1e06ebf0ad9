// The road as `holms` plays it, where its pause meets the player: the pause menu opened while Odile
// pushes against the second level's gate.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/GameStateManager.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "tests/app/RoadInPlay.h"

namespace holms::test
{
namespace
{
PauseMenu* OpenPauseMenu()
{
    for (PauseMenu* menu : engine::FindObjectsOfType<PauseMenu>(true))
        if (menu->showing)
            return menu;
    return nullptr;
}

// The second level's gate, where the shipped script pushes the stick forward into the gate's zone from
// frame 1344; here the player opens the pause menu there and closes it two seconds later.
TEST(RoadPauseTest, ThePauseMenuHoldsTheClockWhereTheGatePushesItBack)
{
    const nlohmann::json script =
        RoadScriptUntil(1440, {{{"frame", 1440}, {"press", "pad:Start"}},
                               {{"frame", 1442}, {"release", "pad:Start"}},
                               {{"frame", 1560}, {"press", "pad:B"}},
                               {{"frame", 1562}, {"release", "pad:B"}},
                               {{"frame", 1600}, {"axis", "pad:LeftStickX"}, {"value", 0.0}}});
    RoadInPlay road("pause-at-gate");
    float openedAt = -1.0f;
    float zoneRatio = 0.0f;
    std::vector<float> whileOpen;
    std::vector<float> afterClosing;
    road.Play(
        [&](int frame)
        {
            if (frame < 1440)
                return;
            const float clock = StageTimeManager::GetTime(TimeType::StageTime);
            if (OpenPauseMenu() && GameStateManager::state() == GameFlowSignals::State::Holm)
            {
                if (openedAt < 0.0f)
                {
                    openedAt = clock;
                    zoneRatio =
                        StageTimeBlockers::instance()->GetForwardsBlockRatio(TimeType::StageTime, clock);
                }
                whileOpen.push_back(clock);
            }
            else if (!whileOpen.empty())
                afterClosing.push_back(clock);
        },
        script);
    ASSERT_FALSE(whileOpen.empty()) << "the pause menu never opened";
    ASSERT_GT(zoneRatio, 0.0f) << "the menu opened outside the gate's zone";
    EXPECT_GT(whileOpen.size(), 100u);
    for (size_t i = 0; i < whileOpen.size(); ++i)
        ASSERT_EQ(whileOpen[i], openedAt) << "the clock moved " << i << " frames into the pause";
    ASSERT_FALSE(afterClosing.empty());
    EXPECT_NE(afterClosing.back(), openedAt) << "the clock goes on once the menu has closed";
}

}  // namespace
}  // namespace holms::test
