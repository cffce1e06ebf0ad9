/*
 * Drives the glitch clock with a simulated stick and checks that it stops at both ends of its
 * range while stage time stays at 4. Leaving glitch time then hands the stick back to stage time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/input/InputTestLevel.h"

namespace holms
{
namespace
{
constexpr double kFrame = 0.02;

class AltTimeManagerScrubTest : public inputtest::InputLevelTest
{
protected:
    void TearDown() override
    {
        // The flag is static and would otherwise still be set for the next test.
        AltTimeManager::IsActive = false;
        InputLevelTest::TearDown();
    }

    static float Glitch() { return StageTimeManager::GetTime(TimeType::AltTime_Glitch); }
};

TEST_F(AltTimeManagerScrubTest, TheStickDrivesTheGlitchClockUpToItsEndWhileStageTimeStands)
{
    StartLevel(4.0f, kFrame);
    auto* glitch = engine::GameObject::Create("Glitch")->AddComponent<AltTimeManager>();
    glitch->glitchTimeEndBlock = 2.0f;
    Step(1, kFrame);

    glitch->BeginGlitchTime({});
    Stick(1.0f);
    // A hundred frames of 0.02 s hold the stick over for two seconds.
    Step(100, kFrame);
    EXPECT_FLOAT_EQ(Stage(), 4.0f);
    // Pushed hard into either end, the clock rests between where resistance begins and where it stops.
    EXPECT_GE(Glitch(), 2.0f);
    EXPECT_LE(Glitch(), 2.1f);

    Stick(-1.0f);
    Step(100, kFrame);
    EXPECT_FLOAT_EQ(Stage(), 4.0f);
    EXPECT_GE(Glitch(), 0.0f);
    EXPECT_LE(Glitch(), 0.1f);

    Stick(0.0f);
    Step(20, kFrame);
    // Read with the stick released, so any later movement of the glitch clock would show against
    // it.
    const float left = Glitch();
    glitch->ExitGlitchTime();
    Stick(1.0f);
    Step(20, kFrame);
    EXPECT_GT(Stage(), 4.0f);
    EXPECT_FLOAT_EQ(Glitch(), left);
}

}  // namespace
}  // namespace holms
