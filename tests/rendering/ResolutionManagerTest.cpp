/*
 * Counts how often the static resolution event is raised: once as the component is added, then
 * once for each changed screen size however many frames follow. The subscription has to exist
 * before the component does, or the first raise would go uncounted.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/input/Screen.h"
#include "rendering/ResolutionManager.h"
#include "tests/support/EngineTest.h"

using holms::ResolutionManager;

class ResolutionManagerTest : public EngineTest
{
};

TEST_F(ResolutionManagerTest, AnnouncesItsStartAndEachSizeChangeOnce)
{
    int raised = 0;
    engine::Subscription subscription = ResolutionManager::OnResolutionChanged.Subscribe([&] { ++raised; });
    engine::GameObject::Create("Resolution")->AddComponent<ResolutionManager>();
    EXPECT_EQ(raised, 1) << "when created";
    Step(3);
    EXPECT_EQ(raised, 1) << "unchanged screen";
    engine::Screen::SetResolution(1080, 1920);
    Step(3);
    EXPECT_EQ(raised, 2);
    engine::Screen::SetResolution(1080, 2000);
    Step();
    EXPECT_EQ(raised, 3) << "a change of one edge counts";
}
