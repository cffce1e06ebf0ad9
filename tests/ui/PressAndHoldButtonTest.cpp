/*
 * Drives the button through its fake input in steps of a tenth of a second and watches the hold
 * time and the two events. SetUp subscribes to both events, and the tests then read the counts
 * those callbacks leave behind.
 */
#include "ui/PressAndHoldButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using holms::PressAndHoldButton;

namespace
{
class PressAndHoldButtonTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        button = engine::GameObject::Create("Hold")->AddComponent<PressAndHoldButton>();
        completions = button->onComplete().Subscribe([this](PressAndHoldButton*, float) { ++completed; });
        holds = button->onHeldDown().Subscribe([this](PressAndHoldButton*, float time)
                                               { heldTimes.push_back(time); });
        // Runs one frame before the test starts, then drops what it reported, so that `heldTimes`
        // counts the test's own frames.
        Step(1, 0.1);
        heldTimes.clear();
    }

    PressAndHoldButton* button = nullptr;
    int completed = 0;
    std::vector<float> heldTimes;
    engine::Subscription completions;
    engine::Subscription holds;
};

TEST_F(PressAndHoldButtonTest, AHoldCompletesOnceAndResetsWhenReleased)
{
    button->fakeInputDown = true;
    Step(9, 0.1);
    EXPECT_EQ(completed, 0);
    // No completion after 0.9 seconds, one after 1.2. The check stays clear of the exact moment,
    // where summed float steps could fall either way.
    Step(3, 0.1);
    EXPECT_EQ(completed, 1) << "once per pass through the duration";
    // The held event keeps coming after completion: 9 + 3 frames give 12.
    EXPECT_EQ(heldTimes.size(), 12u);
    button->fakeInputDown = false;
    Step(1, 0.1);
    // With no fade speed set, a single released frame takes the hold time straight to zero.
    EXPECT_FLOAT_EQ(button->holdTime, 0.0f);
}

TEST_F(PressAndHoldButtonTest, AReleasedHoldDrainsWithAFadeSpeed)
{
    button->fadeSpeedMultiplier(2.0f);
    button->fakeInputDown = true;
    Step(5, 0.1);
    button->fakeInputDown = false;
    Step(1, 0.1);
    // Five frames fill 0.5, and one released frame at double speed drains 2 × 0.1, leaving 0.3.
    EXPECT_NEAR(button->holdTime, 0.3f, 1e-5f);
    button->fakeInputDown = true;
    Step(1, 0.1);
    EXPECT_NEAR(button->holdTime, 0.4f, 1e-5f) << "a new hold goes on from what was left";
}

TEST_F(PressAndHoldButtonTest, ANotInteractableButtonDoesNotHold)
{
    button->SetInteractable(false);
    button->fakeInputDown = true;
    // Two seconds, well past the time in which an interactable button completes.
    Step(20, 0.1);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(button->holdTime, 0.0f);
}

TEST_F(PressAndHoldButtonTest, LockOnCompleteSwitchesTheButtonOff)
{
    button->lockOnComplete = true;
    button->fakeInputDown = true;
    Step(11, 0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(button->GetGameObject()->GetActiveSelf());
}

}  // namespace
