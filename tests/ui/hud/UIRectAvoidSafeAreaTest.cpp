/*
 * Sets up a screen, wakes layout components on it and compares the anchors they compute, which are
 * fractions of the screen size. Platform, resolution and safe area have to be set before a
 * component is made, because UIRectAvoidSafeArea fits its rectangle during activation and is
 * checked without a frame. The debug frame and the portrait anchors are updated by frames instead,
 * so their tests call Step first.
 */
#include "ui/hud/UIRectAvoidSafeArea.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/AndroidRuntime.h"
#include "tests/support/EngineTest.h"

using engine::Screen;
using holms::UIRectAvoidSafeArea;

namespace
{
class SafeAreaComponentsTest : public EngineTest
{
protected:
    UIRectAvoidSafeArea* Make(bool top, bool left, bool bottom, bool right)
    {
        engine::GameObject* object = engine::GameObject::Create("Panel");
        // Activation applies the anchors, so the rectangle and the four edge flags have to be in
        // place before it. Otherwise the component would work with its default flags.
        object->SetActive(false);
        auto* avoid = object->AddComponent<UIRectAvoidSafeArea>();
        avoid->tx.Reset(object->AddComponent<engine::RectTransform>());
        avoid->top = top;
        avoid->left = left;
        avoid->bottom = bottom;
        avoid->right = right;
        object->SetActive(true);
        return avoid;
    }
};

TEST_F(SafeAreaComponentsTest, RectanglesAnchorToTheChosenEdgesOfTheSafeArea)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Screen::SetResolution(2400, 1080);
    // The area starts at x 80 and is 2240 wide, so its right edge is 2320 of 2400. It has the full
    // height, so its top and bottom are the screen's own.
    Screen::SetSafeArea(engine::Rect(80.0f, 0.0f, 2240.0f, 1080.0f));
    struct Case
    {
        bool top, left, bottom, right;
        float xMin, xMax, yMin, yMax;
    };
    const float l = 80.0f / 2400.0f;
    const float r = 2320.0f / 2400.0f;
    // Each axis is decided by itself. With neither edge chosen the anchors stretch from 0 to 1,
    // with one edge both collapse onto it, and with two they span the safe area. Left alone gives
    // x anchors of 80 / 2400 twice.
    const Case cases[] = {
        {false, true, false, false, l, l, 0.0f, 1.0f},  // left only: both x ends at the left edge
        {false, true, false, true, l, r, 0.0f, 1.0f},   // left and right
        {true, true, false, false, l, l, 1.0f, 1.0f},   // the defaults: the top-left corner
        {true, true, true, true, l, r, 0.0f, 1.0f},     // fills the safe area
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.xMax);
        engine::RectTransform* rect = Make(c.top, c.left, c.bottom, c.right)->tx.Get();
        EXPECT_FLOAT_EQ(rect->anchorMin.x, c.xMin);
        EXPECT_FLOAT_EQ(rect->anchorMax.x, c.xMax);
        EXPECT_FLOAT_EQ(rect->anchorMin.y, c.yMin);
        EXPECT_FLOAT_EQ(rect->anchorMax.y, c.yMax);
    }
}

TEST_F(SafeAreaComponentsTest, OnAndroidTheCutoutListenerIsInstalledOnFirstUse)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::AndroidRuntime::Device().sdkInt = 29;
    // The 120 pixels count against the top edge: (2400 - 120) / 2400 = 0.95. System and game
    // resolution are equal, so the inset needs no rescaling. The test makes no call to install the
    // listener, so making the component must be enough.
    engine::AndroidRuntime::Device().displayCutoutSafeInsets = std::array<int, 4>{0, 120, 0, 0};
    Screen::SetSystemResolution(1080, 2400);
    Screen::SetResolution(1080, 2400);
    UIRectAvoidSafeArea* avoid = Make(true, false, false, false);
    EXPECT_FLOAT_EQ(avoid->tx->anchorMax.y, 2280.0f / 2400.0f);
}

TEST_F(SafeAreaComponentsTest, TheDebugFrameIsInsetByHalfTheRest)
{
    engine::GameObject* object = engine::GameObject::Create("Frame");
    auto* overlay = object->AddComponent<holms::DebugSafeArea>();
    overlay->modifyTransform.Reset(object->AddComponent<engine::RectTransform>());
    Step();
    // An inset of 0.05 at both ends leaves 0.9 of the screen between them.
    EXPECT_FLOAT_EQ(overlay->modifyTransform->anchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(overlay->modifyTransform->anchorMax.y, 0.95f);
}

TEST_F(SafeAreaComponentsTest, PortraitAnchorsFollowTheScreenShape)
{
    engine::GameObject* object = engine::GameObject::Create("Fix");
    auto* fix = object->AddComponent<holms::FixAnchorsForPortrait>();
    // The rectangle is added after the component and never assigned to it, so the component has to
    // find it by the first frame.
    object->AddComponent<engine::RectTransform>();
    fix->portraitAnchorMin = engine::Vector2(0.1f, 0.2f);
    Screen::SetResolution(1080, 1920);
    Step();
    EXPECT_FLOAT_EQ(fix->rect->anchorMin.y, 0.2f);
    // Only the portrait minimum was set, so 0 shows that the landscape anchors are applied again.
    // No resolution event is raised; the next frame has to notice the new shape.
    Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_FLOAT_EQ(fix->rect->anchorMin.y, 0.0f);
}

}  // namespace
