/*
 * Checks how display cutout insets on Android become a safe area in rendered pixels, and how
 * drawing behind the notch is requested. A test describes a device by API level and insets, sets
 * the system and rendered resolutions, installs the listener and then reads the safe area. Insets
 * that come later, and the cutout mode, take effect when the UI thread queue is run, so the tests
 * look at the values both before and after that.
 */
#include "platform/AndroidSafeArea.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/AndroidRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using engine::AndroidRuntime;
using engine::Rect;
using engine::Screen;
using engine::test::ExpectFloatEq;
using holms::AndroidSafeArea;

namespace
{
class AndroidSafeAreaTest : public EngineTest
{
protected:
    // Describes the simulated device and must run before the listener is installed, which reads
    // these values. Insets are in native pixels with left first, top second and bottom fourth; no
    // value means that there is no cutout.
    static void Device(int sdk, std::optional<std::array<int, 4>> cutout)
    {
        AndroidRuntime::Device().sdkInt = sdk;
        AndroidRuntime::Device().displayCutoutSafeInsets = cutout;
    }
};

TEST_F(AndroidSafeAreaTest, APhoneWithoutACutoutKeepsTheWholeScreen)
{
    Device(29, std::nullopt);
    Screen::SetSystemResolution(2280, 1080);
    Screen::SetResolution(2280, 1080);
    AndroidSafeArea::InitSafeAreaListener();
    ASSERT_TRUE(AndroidSafeArea::IsInitialised());
    ExpectFloatEq(AndroidSafeArea::safeArea(), Rect(0.0f, 0.0f, 2280.0f, 1080.0f));
}

TEST_F(AndroidSafeAreaTest, InsetsAreScaledToTheRenderedResolution)
{
    // Landscape at 75 % of a native 2280 x 1080 display, with the notch on the left.
    Device(28, std::array<int, 4>{80, 0, 0, 0});
    // The system size is given in portrait while rendering is landscape, so the sides must be
    // matched by length: 1710 / 2280 = 0.75. The inset becomes 80 x 0.75 = 60 and the width 1710 -
    // 60 = 1650. Pairing 1710 with 1080 would give a wrong scale.
    Screen::SetSystemResolution(1080, 2280);
    Screen::SetResolution(1710, 810);
    AndroidSafeArea::InitSafeAreaListener();
    ExpectFloatEq(AndroidSafeArea::safeArea(), Rect(60.0f, 0.0f, 1650.0f, 810.0f));
}

TEST_F(AndroidSafeAreaTest, HalvesRoundToEven)
{
    // sx = 0.5: an inset of 5 gives 2.5 (2), of 7 gives 3.5 (4).
    Device(28, std::array<int, 4>{5, 0, 0, 7});
    Screen::SetSystemResolution(2000, 1000);
    Screen::SetResolution(1000, 500);
    AndroidSafeArea::InitSafeAreaListener();
    // Both values are needed: 2.5 going to 2 rules out rounding halves up, and 3.5 going to 4
    // rules out cutting the fraction off.
    const Rect area = AndroidSafeArea::safeArea();
    EXPECT_FLOAT_EQ(area.x, 2.0f);
    EXPECT_FLOAT_EQ(area.y, 4.0f);
}

TEST_F(AndroidSafeAreaTest, InsetsArriveOnTheUIThreadAndTheViewStillAppliesThem)
{
    Device(30, std::nullopt);
    Screen::SetSystemResolution(1000, 2000);
    Screen::SetResolution(1000, 2000);
    // Installed while the device has no cutout, so the whole screen is the starting value and the
    // later insets can reach the safe area only through the callback.
    AndroidSafeArea::InitSafeAreaListener();
    AndroidRuntime::Device().displayCutoutSafeInsets = std::array<int, 4>{0, 100, 0, 40};
    AndroidRuntime::DispatchWindowInsets();
    // Not before the UI thread ran.
    ExpectFloatEq(AndroidSafeArea::safeArea(), Rect(0.0f, 0.0f, 1000.0f, 2000.0f));
    AndroidRuntime::RunUiThreadQueue();
    // The rectangle is measured from the bottom edge, so y is the bottom inset of 40 and not the
    // top one of 100. The height is 2000 - 100 - 40 = 1860.
    ExpectFloatEq(AndroidSafeArea::safeArea(), Rect(0.0f, 40.0f, 1000.0f, 1860.0f));
    EXPECT_EQ(AndroidRuntime::GetViewAppliedInsetsCount(), 2) << "the priming call and the callback";
    ASSERT_EQ(AndroidRuntime::GetInsetsAnswers().size(), 1u);
    EXPECT_GT(AndroidRuntime::GetInsetsAnswers()[0], 0) << "Android receives the view's own answer";
}

TEST_F(AndroidSafeAreaTest, BeforeLevel28TheEnginesSafeAreaIsUsedAndInstallingIsTriedAgain)
{
    Device(27, std::array<int, 4>{80, 0, 0, 0});
    // A rectangle unlike anything the cutout of 80 could give, so the check shows where the safe
    // area came from.
    Screen::SetSafeArea(Rect(10.0f, 20.0f, 300.0f, 400.0f));
    AndroidSafeArea::InitSafeAreaListener();
    EXPECT_FALSE(AndroidSafeArea::IsInitialised());
    ExpectFloatEq(AndroidSafeArea::safeArea(), Rect(10.0f, 20.0f, 300.0f, 400.0f));
    // The failed attempt at level 27 must not be remembered as done; a second call at level 28
    // installs the listener.
    AndroidRuntime::Device().sdkInt = 28;
    AndroidSafeArea::InitSafeAreaListener();
    EXPECT_TRUE(AndroidSafeArea::IsInitialised());
}

TEST_F(AndroidSafeAreaTest, DrawingBehindTheNotchIsAppliedOnTheUIThread)
{
    struct Case
    {
        int sdk;
        bool enabled;
        std::optional<int> mode;
    };
    // Switched off, the support still sends a mode of its own at level 28, 2 in place of 1. At
    // level 27 no mode is applied at all.
    const Case cases[] = {{28, false, 2}, {28, true, 1}, {27, true, std::nullopt}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sdk);
        // Clears the mode applied by the case before, which would otherwise fail the check for no
        // value. The API level is set after it for that reason too.
        ResetWorld();
        AndroidRuntime::Device().sdkInt = c.sdk;
        auto* support = engine::GameObject::Create("Notch")->AddComponent<holms::RenderBehindNotchSupport>();
        support->RenderBehindNotch = c.enabled;
        // The component makes its request during this step, so the fields must be set before it.
        Step();
        EXPECT_EQ(AndroidRuntime::GetAppliedCutoutMode(), std::nullopt) << "waiting for the UI thread";
        AndroidRuntime::RunUiThreadQueue();
        EXPECT_EQ(AndroidRuntime::GetAppliedCutoutMode(), c.mode);
    }
}

}  // namespace
