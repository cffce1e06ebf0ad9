#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;

namespace
{
class ScreenTest : public EngineTest
{
};
}  // namespace

TEST_F(ScreenTest, TurningThePhoneSwapsPortraitAndLandscape)
{
    EXPECT_FALSE(Screen::IsPortrait());
    Screen::SetResolution(1080, 1920);
    EXPECT_TRUE(Screen::IsPortrait());
    EXPECT_EQ(Screen::GetWidth(), 1080);
    EXPECT_EQ(Screen::GetHeight(), 1920);
    Screen::SetResolution(1000, 1000);
    EXPECT_FALSE(Screen::IsPortrait()) << "a square screen is not narrower than it is high";
}

TEST_F(ScreenTest, BadValuesAreRefusedWithAnError)
{
    LogCapture log;
    Screen::SetResolution(0, 600);
    Screen::SetResolution(800, -1);
    Screen::SetDpi(-3.0f);
    Screen::SetDpi(std::nanf(""));
    Screen::SetSleepTimeout(0);
    Screen::SetSleepTimeout(-7);
    EXPECT_EQ(log.Count(LogLevel::Error), 6) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screen: a resolution of 0 x 600 is refused"));
    EXPECT_EQ(Screen::GetWidth(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::GetHeight(), Screen::kDefaultHeight);
    EXPECT_EQ(Screen::GetDpi(), Screen::kDefaultDpi);
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::SystemSetting);

    Screen::SetDpi(0.0f);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::GetDpi(), 0.0f) << "an unknown density is a real answer";
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
}

TEST_F(ScreenTest, ResetRestoresScreenAndCursor)
{
    Screen::SetResolution(640, 480);
    Screen::SetDpi(96.0f);
    Screen::SetSleepTimeout(30);
    Cursor::SetVisible(false);
    ResetWorld();
    EXPECT_EQ(Screen::GetWidth(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::GetDpi(), Screen::kDefaultDpi);
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_TRUE(Cursor::IsVisible());
}
