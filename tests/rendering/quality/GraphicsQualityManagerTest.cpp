/*
 * Checks how a fixed resolution step becomes a screen size and when that size may be set.
 * ScreenRes scales the native size, never the current one, and holds the change back while the
 * reported orientation and the screen's shape disagree, as they do during a rotation. Its state is
 * static and remembers the native edges, so tests call ResetWorld before giving the screen another
 * native size.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Screen;
using engine::ScreenOrientation;
using engine::test::LogCapture;
using holms::FixedResScaling;
using ScreenRes = holms::GraphicsQualityManager::ScreenRes;

class GraphicsQualityManagerScreenResTest : public EngineTest
{
};

TEST_F(GraphicsQualityManagerScreenResTest, StepScalesTheNativeSizeAtMostToNinetyNinePercent)
{
    struct Case
    {
        const char* name;
        int nativeWidth;
        int nativeHeight;
        FixedResScaling step;
        int width;
        int height;
    };
    // The factor is the step's lines over the native short edge, capped at 0.99. For 1080 on
    // 2960x1440 it is 0.75, giving 2220x1080; on 1920x1080 the cap gives 1900.8 and 1069.2,
    // rounded to 1901x1069.
    const Case cases[] = {
        {"phone at 1080p", 2960, 1440, FixedResScaling::_1080p, 2220, 1080},
        {"a larger step than the display", 1920, 1080, FixedResScaling::_1440p, 1901, 1069},
        {"the native step", 1920, 1080, FixedResScaling::_1080p, 1901, 1069},
        {"lowest step", 2960, 1440, FixedResScaling::_360p, 740, 360},
        {"native size given portrait", 1440, 2960, FixedResScaling::_720p, 1480, 720},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetWorld();
        Screen::SetSystemResolution(c.nativeWidth, c.nativeHeight);
        ScreenRes::SetScale(c.step);
        EXPECT_EQ(Screen::GetWidth(), c.width);
        EXPECT_EQ(Screen::GetHeight(), c.height);
        EXPECT_TRUE(Screen::GetFullScreen());
        // A second request must start from the native size again. Scaling the current 1901 by 0.99
        // would give 1882.
        ScreenRes::SetScale(c.step);
        EXPECT_EQ(Screen::GetWidth(), c.width) << "asking again does not shrink the picture further";
    }
}

TEST_F(GraphicsQualityManagerScreenResTest, WaitsForTheRotationToFinishAndAppliesOnlyTheLastRequest)
{
    Screen::SetSystemResolution(2960, 1440);
    // Portrait size with a landscape orientation is the state in the middle of a rotation, so both
    // requests below have to wait.
    Screen::SetResolution(1440, 2960);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    LogCapture log;
    ScreenRes::SetScale(FixedResScaling::_1080p);
    // The later request replaces the waiting one. Were both kept alive, the two steps would bring
    // the log to six messages instead of four.
    ScreenRes::SetScale(FixedResScaling::_720p);
    Step(2);
    EXPECT_EQ(Screen::GetWidth(), 1440) << "not yet: the screen is still portrait-shaped";
    EXPECT_TRUE(ScreenRes::waitForSafeFrameToSetResolution.IsRunning());
    // Two requests log on their first frame inside the call, the survivor once more in each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Message), 4) << log.Describe();
    EXPECT_NE(log.Texts().back().find(".SetRes(1480•720):LandscapeLeft"), std::string::npos)
        << log.Describe();

    // The shape now agrees with the orientation, so the waiting request goes through in the next
    // step and its handle becomes empty.
    Screen::SetResolution(2960, 1440);
    Step();
    EXPECT_EQ(Screen::GetWidth(), 1480);
    EXPECT_EQ(Screen::GetHeight(), 720);
    EXPECT_FALSE(ScreenRes::waitForSafeFrameToSetResolution);
}

TEST_F(GraphicsQualityManagerScreenResTest, UnreportedOrientationDoesNotWaitForever)
{
    for (ScreenOrientation orientation : {ScreenOrientation::Unknown, ScreenOrientation::AutoRotation})
    {
        SCOPED_TRACE(static_cast<int>(orientation));
        ResetWorld();
        Screen::SetOrientation(orientation);
        EXPECT_FALSE(ScreenRes::IsSafeToChangeResolution());
        // No Step follows, so the size is set inside the call. Waiting would have no end here,
        // since neither orientation says which shape to wait for.
        ScreenRes::SetScale(FixedResScaling::_720p);
        EXPECT_EQ(Screen::GetWidth(), 1280) << "set by the screen's shape";
        EXPECT_EQ(Screen::GetHeight(), 720);
    }
}

TEST_F(GraphicsQualityManagerScreenResTest, SafeFrameNeedsTheOrientationToMatchTheShape)
{
    struct Case
    {
        ScreenOrientation orientation;
        int width;
        int height;
        bool safe;
    };
    // Landscape needs width above height and portrait the reverse. AutoRotation is neither, and so
    // is a square screen, which is why 1000x1000 passes while Unknown at 1080x1920 does not.
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, 1920, 1080, true},
        {ScreenOrientation::LandscapeRight, 1920, 1080, true},
        {ScreenOrientation::Portrait, 1920, 1080, false},
        {ScreenOrientation::PortraitUpsideDown, 1080, 1920, true},
        {ScreenOrientation::LandscapeLeft, 1080, 1920, false},
        {ScreenOrientation::Unknown, 1080, 1920, false},
        {ScreenOrientation::AutoRotation, 1000, 1000, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.orientation) << " " << c.width << "x" << c.height);
        Screen::SetOrientation(c.orientation);
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(ScreenRes::IsSafeToChangeResolution(), c.safe);
    }
}

TEST_F(GraphicsQualityManagerScreenResTest, ShortEdgesSupportAndUnknownSteps)
{
    Screen::SetSystemResolution(1920, 1080);
    // The 1152 step is 72 lines more than the display has, whereas 1080 on a display of 1072 is
    // short by 8 and still accepted.
    EXPECT_FALSE(ScreenRes::IsResolutionSupported(FixedResScaling::_1152p));
    EXPECT_TRUE(ScreenRes::IsResolutionSupported(FixedResScaling::_1080p));
    ResetWorld();
    Screen::SetSystemResolution(1906, 1072);
    EXPECT_TRUE(ScreenRes::IsResolutionSupported(FixedResScaling::_1080p)) << "within 10 lines";

    // Numbers on either side of the known steps are reported as an error and treated as 1080.
    for (int number : {-1, 8})
    {
        LogCapture log;
        EXPECT_EQ(ScreenRes::GetShortEdge(static_cast<FixedResScaling>(number)), 1080);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "Unknown scale value [" + std::to_string(number) + "]"))
            << log.Describe();
    }
    EXPECT_FLOAT_EQ(ScreenRes::ScaleResolutionForAndroid(1440, FixedResScaling::_720p), 0.5f);
    EXPECT_FLOAT_EQ(ScreenRes::GetMultiplier(holms::ScreenResScaling::NotSet), 1.0f);
    EXPECT_FLOAT_EQ(ScreenRes::GetMultiplier(static_cast<holms::ScreenResScaling>(12)), 0.25f);
}

TEST_F(GraphicsQualityManagerScreenResTest, NativeSizeFollowsTheScreensShape)
{
    // Until InitDefaults has read the native edges, the current size stands in for them.
    Screen::SetResolution(800, 600);
    EXPECT_EQ(ScreenRes::NativeScreenSize(), engine::Vector2(800.0f, 600.0f)) << "before the edges are read";
    Screen::SetSystemResolution(1080, 2340);
    ScreenRes::InitDefaults();
    EXPECT_EQ(ScreenRes::NativeScreenSize(), engine::Vector2(2340.0f, 1080.0f));
    // The stored edges are kept as long and short, and the current shape decides which is the
    // width: 600x800 is upright, so 1080 comes first.
    Screen::SetResolution(600, 800);
    EXPECT_EQ(ScreenRes::NativeScreenSize(), engine::Vector2(1080.0f, 2340.0f));
}
