/*
 * Checks how ResolutionManager watches the screen from frame to frame. It announces its own start
 * and later changes of size or full-screen mode through one static event. When the screen's shape
 * disagrees with its orientation for long enough after a change, it swaps width and height and
 * raises a second event. The subscriptions are held in locals, so they last for the test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/input/Screen.h"
#include "platform/ResolutionManager.h"
#include "tests/support/EngineTest.h"

using engine::Screen;
using engine::ScreenOrientation;
using holms::ResolutionManager;

class ResolutionManagerTest : public EngineTest
{
};

TEST_F(ResolutionManagerTest, AnnouncesItsStartAndEachSizeOrFullScreenChangeOnce)
{
    int raised = 0;
    // Subscribed before the component exists, because the first announcement is made while it is
    // being added.
    engine::Subscription subscription = ResolutionManager::OnResolutionChanged.Subscribe([&] { ++raised; });
    auto* manager = engine::GameObject::Create("Resolution")->AddComponent<ResolutionManager>();
    EXPECT_EQ(raised, 1) << "when created";
    EXPECT_TRUE(manager->currentFullscreen);
    Step(3);
    EXPECT_EQ(raised, 1) << "unchanged screen";
    Screen::SetResolution(1920, 1000);
    Step(3);
    EXPECT_EQ(raised, 2) << "a change of one edge counts";
    Screen::SetFullScreen(false);
    Step(2);
    EXPECT_EQ(raised, 3) << "leaving full screen counts";
    EXPECT_FALSE(manager->currentFullscreen);
}

TEST_F(ResolutionManagerTest, SwapsAScreenLeftOutOfStepWithItsOrientation)
{
    auto* manager = engine::GameObject::Create("Resolution")->AddComponent<ResolutionManager>();
    int repaired = 0;
    engine::Subscription subscription =
        ResolutionManager::OnDetectedOrientationOutOfSync.Subscribe([&] { ++repaired; });
    Step();
    // The device turned to landscape, but the screen stayed portrait-shaped after its last resize.
    Screen::SetResolution(1080, 1920);
    Step();
    // The frame that notices the new size sets the counter back to 0, and the frames below are
    // counted from there.
    ASSERT_EQ(manager->lastResChangeCounter, 0);
    for (int frame = 1; frame <= 5; ++frame)
    {
        Step();
        SCOPED_TRACE(frame);
        EXPECT_EQ(Screen::GetWidth(), 1080);
        // The first three frames after the change are a grace period. Frame 4 counts 1 and frame 5
        // counts 2, and the next one makes the swap.
        EXPECT_EQ(manager->brokenFrameCounter, frame >= 4 ? frame - 3 : 0);
    }
    Step();
    EXPECT_EQ(Screen::GetWidth(), 1920) << "swapped on the sixth frame after the change";
    EXPECT_EQ(Screen::GetHeight(), 1080);
    EXPECT_EQ(repaired, 1);
    Step(8);
    EXPECT_EQ(repaired, 1) << "in step now";
    EXPECT_EQ(manager->brokenFrameCounter, 0);
}

TEST_F(ResolutionManagerTest, AgreeingScreenIsLeftAlone)
{
    struct Case
    {
        ScreenOrientation orientation;
        int width;
        int height;
    };
    // The first two shapes fit their orientation. AutoRotation and Unknown name no fixed shape, so
    // neither a tall nor a wide screen is out of step with them.
    const Case cases[] = {
        {ScreenOrientation::Portrait, 1080, 1920},
        {ScreenOrientation::LandscapeRight, 1920, 1080},
        {ScreenOrientation::AutoRotation, 1080, 1920},
        {ScreenOrientation::Unknown, 1920, 1080},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        ResetWorld();
        Screen::SetOrientation(c.orientation);
        Screen::SetResolution(c.width, c.height);
        int repaired = 0;
        engine::Subscription subscription =
            ResolutionManager::OnDetectedOrientationOutOfSync.Subscribe([&] { ++repaired; });
        engine::GameObject::Create("Resolution")->AddComponent<ResolutionManager>();
        // Well past the six frames after which a mismatch would have been swapped.
        Step(20);
        EXPECT_EQ(repaired, 0);
        EXPECT_EQ(Screen::GetWidth(), c.width);
    }
}
