/*
 * Drives a press-and-hold button frame by frame and checks its held-time reports, its completion
 * and its return to zero. The fixture makes one button for each test and collects the seconds from
 * both callbacks in two lists, which the tests check after advancing frames of 1/60 second. Three
 * tests press through the fake input flag; the last sends a touch through the event system.
 */
#include "ui/widgets/PressAndHoldButton.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/EmptyGraphic.h"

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
        button->onHeldDown().Add(button,
                                 [this](PressAndHoldButton*, float seconds) { held.push_back(seconds); });
        button->onComplete().Add(
            button, [this](PressAndHoldButton*, float seconds) { completed.push_back(seconds); });
        Step();
    }

    PressAndHoldButton* button = nullptr;
    std::vector<float> held;
    std::vector<float> completed;
};
}  // namespace

TEST_F(PressAndHoldButtonTest, HoldingThroughTheDurationCompletesOnceOnTheFrameThatReachesIt)
{
    button->holdDuration(0.5f);
    button->fakeInputDown = true;
    // 29 frames hold about 0.483 seconds, just short of 0.5; the next makes 30 and completes.
    Step(29);
    EXPECT_TRUE(completed.empty());
    Step();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_NEAR(completed[0], 0.5f, 1e-4f);
    Step(30);
    EXPECT_EQ(completed.size(), 1u) << "holding on only reports the held time";
    // 60 held frames give 60 reports, so the completing frame reports its held time as well.
    EXPECT_EQ(held.size(), 60u);
    EXPECT_NEAR(held.back(), 1.0f, 1e-4f);

    button->fakeInputDown = false;
    Step();
    EXPECT_FLOAT_EQ(button->heldTime(), 0.0f) << "without a fade speed a release resets at once";
    EXPECT_EQ(held.size(), 60u);
}

TEST_F(PressAndHoldButtonTest, AReleasedHoldDrainsByItsFadeSpeedAndANewHoldContinuesFromWhatIsLeft)
{
    button->fadeSpeedMultiplier(2.0f);
    button->fakeInputDown = true;
    Step(36);
    EXPECT_NEAR(button->heldTime(), 0.6f, 1e-4f);
    button->fakeInputDown = false;
    // Drops the rising reports, so the loop below compares only those made after the release.
    held.clear();
    // Draining at twice real time, 12 frames take 12 / 60 * 2 = 0.4 off the 0.6 and leave 0.2.
    Step(12);
    EXPECT_NEAR(button->heldTime(), 0.2f, 1e-4f);
    for (size_t i = 1; i < held.size(); ++i)
        EXPECT_LT(held[i], held[i - 1]) << "falling values";
    button->fakeInputDown = true;
    Step();
    EXPECT_NEAR(button->heldTime(), 0.2f + 1.0f / 60.0f, 1e-4f);
    button->fakeInputDown = false;
    // 30 frames could drain a full second from the 0.217 left, so the time must stop at zero.
    Step(30);
    EXPECT_FLOAT_EQ(button->heldTime(), 0.0f);
}

TEST_F(PressAndHoldButtonTest, AButtonThatIsNotInteractableNeitherHoldsNorTakesThePointer)
{
    button->SetInteractable(false);
    button->fakeInputDown = true;
    // Presses in both ways, the flag and the pointer; 90 frames then give a hold 1.5 seconds to
    // appear.
    button->OnPointerDown(engine::PointerEventData{});
    Step(90);
    EXPECT_TRUE(held.empty());
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(button->isPointerDown);
}

// A finger on the button, through the UI's input module: the hold starts as the finger lands, runs
// while it stays down and ends the frame it lifts.
TEST_F(PressAndHoldButtonTest, AFingerHeldOnTheButtonHoldsItUntilItLifts)
{
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<engine::EventSystem>();
    system->AddComponent<engine::StandaloneInputModule>();
    button->GetTransform()->SetPosition(engine::Vector3(300.0f, 200.0f, 0.0f));
    button->GetGameObject()->AddComponent<engine::RectTransform>()->sizeDelta =
        engine::Vector2(120.0f, 60.0f);
    button->GetGameObject()->AddComponent<holms::EmptyGraphic>();
    button->holdDuration(0.5f);
    Step();

    engine::Input::BeginTouch(0, engine::Vector2(320.0f, 210.0f));
    Step();
    EXPECT_TRUE(button->isPointerDown);
    EXPECT_EQ(button->GetCurrentSelectionState(), engine::Selectable::SelectionState::Pressed);
    EXPECT_EQ(held.size(), 2u) << "the frame's hold and the pointer down both report";
    // 30 frames with the landing one, so 0.5 seconds; the extra pointer-down report adds no frame.
    Step(29);
    ASSERT_EQ(completed.size(), 1u) << "half a second held";
    EXPECT_TRUE(button->isPointerDown);

    engine::Input::EndTouch(0);
    Step();
    EXPECT_FALSE(button->isPointerDown);
    EXPECT_FLOAT_EQ(button->heldTime(), 0.0f);
    EXPECT_EQ(button->GetCurrentSelectionState(), engine::Selectable::SelectionState::Normal);
    // Counted after the release frame, so only reports from later frames could break the
    // comparison.
    const size_t reports = held.size();
    Step(10);
    EXPECT_EQ(held.size(), reports) << "a released button reports nothing more";
    EXPECT_EQ(completed.size(), 1u);
}
