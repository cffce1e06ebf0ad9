/*
 * Checks that the applet button component switches off the object of its target button in this
 * build, and that it copes with having no target. The work is done during a frame, so the target
 * is linked before the step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "input/SwitchControllerAppletButton.h"
#include "tests/support/EngineTest.h"

using holms::SwitchControllerAppletButton;

class SwitchControllerAppletButtonTest : public EngineTest
{
};

TEST_F(SwitchControllerAppletButtonTest, HidesItsButtonInThisBuild)
{
    auto* button = engine::GameObject::Create("Applet")->AddComponent<engine::Button>();
    auto* shell = engine::GameObject::Create("Shell")->AddComponent<SwitchControllerAppletButton>();
    shell->targetButton.Reset(button);
    EXPECT_FALSE(SwitchControllerAppletButton::ShouldBeEnabled());
    Step();
    // The button's own object goes inactive, while the component sits on another object and is not
    // hidden with it.
    EXPECT_FALSE(button->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(shell->data.playerCountMin, 1);
    EXPECT_FALSE(shell->data.enableSingleMode);

    auto* orphan = engine::GameObject::Create("Orphan")->AddComponent<SwitchControllerAppletButton>();
    Step();  // without a target it does nothing
    EXPECT_TRUE(orphan->IsActiveAndEnabled());
}
