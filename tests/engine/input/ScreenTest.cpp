/*
 * Pins down the static state behind Screen: shape queries, refusal of bad values, and the return
 * to defaults. Nothing is constructed; the tests call static setters and read the result back
 * through static getters, so whatever one call stores is visible to the next. Refused calls are
 * observed twice, once as captured error logs and once as getters that still give the old values.
 */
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
    // Nothing has been set yet, so this reads the default resolution. The test therefore depends
    // on Screen being at its defaults when the body starts.
    EXPECT_FALSE(Screen::IsPortrait());
    Screen::SetResolution(1080, 1920);
    EXPECT_TRUE(Screen::IsPortrait());
    EXPECT_EQ(Screen::GetWidth(), 1080);
    EXPECT_EQ(Screen::GetHeight(), 1920);
    Screen::SetResolution(1000, 1000);
    EXPECT_FALSE(Screen::IsPortrait()) << "a square screen is not narrower than it is high";
}

TEST_F(ScreenTest, LandscapeByOrientationFallingBackToTheShape)
{
    struct Case
    {
        ScreenOrientation orientation;
        int width;
        int height;
        bool landscape;
    };
    // A fixed orientation wins over the shape: LandscapeLeft at 1080x1920 is still landscape.
    // Unknown and AutoRotation compare the sides instead, and width must be strictly greater, so
    // 1000x1000 is not landscape.
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, 1080, 1920, true},
        {ScreenOrientation::LandscapeRight, 1920, 1080, true},
        {ScreenOrientation::Portrait, 1920, 1080, false},
        {ScreenOrientation::PortraitUpsideDown, 1080, 1920, false},
        {ScreenOrientation::Unknown, 1920, 1080, true},
        {ScreenOrientation::AutoRotation, 1080, 1920, false},
        {ScreenOrientation::AutoRotation, 1000, 1000, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.orientation) << " " << c.width << "x" << c.height);
        // Both values outlive an iteration, so each case sets both before asking.
        Screen::SetOrientation(c.orientation);
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(Screen::IsOrientationLandscape(), c.landscape);
    }
}

TEST_F(ScreenTest, BadValuesAreRefusedWithAnError)
{
    // The capture has to exist before the first refused call, or the count below would miss it.
    LogCapture log;
    Screen::SetResolution(0, 600);
    Screen::SetResolution(800, -1);
    Screen::SetDpi(-3.0f);
    // NaN fails every ordered comparison, so a plain "less than zero" check would let it through.
    Screen::SetDpi(std::nanf(""));
    Screen::SetSleepTimeout(0);
    Screen::SetSleepTimeout(-7);
    // The cast gets a bare number past the type system, so the setter has to check it at run time.
    Screen::SetOrientation(static_cast<ScreenOrientation>(6));
    Screen::SetSystemResolution(0, 10);
    // The size is bad but the flag is valid. The call must be refused as a whole, which the
    // full-screen check below proves.
    Screen::SetResolution(0, 10, false);
    // One error for each of the nine calls above, so none is dropped silently and none is reported
    // twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 9) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screen: a resolution of 0 x 600 is refused"));
    EXPECT_EQ(Screen::GetWidth(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::GetHeight(), Screen::kDefaultHeight);
    EXPECT_EQ(Screen::GetDpi(), Screen::kDefaultDpi);
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::GetSystemWidth(), Screen::kDefaultWidth);
    EXPECT_TRUE(Screen::GetFullScreen()) << "a refused size leaves the full-screen state";

    Screen::SetDpi(0.0f);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::GetDpi(), 0.0f) << "an unknown density is a real answer";
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::NeverSleep);
    // Still nine: zero density and NeverSleep were accepted without an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 9);
}

TEST_F(ScreenTest, ResetRestoresScreenAndCursor)
{
    Screen::SetResolution(640, 480);
    Screen::SetDpi(96.0f);
    Screen::SetSleepTimeout(30);
    Screen::SetFullScreen(false);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetSystemResolution(1080, 2400);
    Cursor::SetVisible(false);
    // Runs after all the setters, so the expectations below can only hold if the reset itself put
    // the values back.
    ResetWorld();
    EXPECT_TRUE(Screen::GetFullScreen());
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::GetSystemHeight(), Screen::kDefaultHeight);
    EXPECT_EQ(Screen::GetWidth(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::GetDpi(), Screen::kDefaultDpi);
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_TRUE(Cursor::IsVisible());
}
