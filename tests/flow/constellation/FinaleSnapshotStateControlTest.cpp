/*
 * Follows one input block from the scene's start to the end of a button hold. The control lifts
 * the INTERACTION block in the frame after its button becomes interactable and sets it again when
 * the hold completes. didInit turns true with the first lift, and releasing the button afterwards
 * does not lift the block a second time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "flow/constellation/FinaleSnapshotStateControl.h"
#include "input/InputManager.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/PressAndHoldButton.h"

using Reason = holms::InputManager::BlockReason;

namespace
{
class FinaleSnapshotStateControlTest : public EngineTest
{
};
}  // namespace

TEST_F(FinaleSnapshotStateControlTest,
       InputReturnsOnceTheSceneOffersTheButtonAndLeavesAgainWhenTheHoldCompletes)
{
    auto* input = engine::GameObject::Create("Input")->AddComponent<holms::InputManager>();
    input->BlockInput(Reason::INTERACTION);
    auto* object = engine::GameObject::Create("Resolve");
    auto* button = object->AddComponent<holms::PressAndHoldButton>();
    button->disableInteractionWhenInputManagerBlocked = true;
    button->holdDuration(0.1f);
    button->SetInteractable(false);
    auto* control = object->AddComponent<holms::FinaleSnapshotStateControl>();
    Step(3);
    EXPECT_EQ(control->button.Get(), button) << "the button on the same object";
    EXPECT_TRUE(input->IsBlocked()) << "the scene has not offered the button yet";
    EXPECT_FALSE(control->didInit);

    button->SetInteractable(true);
    Step();
    EXPECT_FALSE(input->IsBlocked());
    EXPECT_TRUE(control->didInit);
    EXPECT_TRUE(button->IsInteractable());

    // A hold of 0.1 seconds is about 6 frames, so 12 frames go well past its end.
    button->fakeInputDown = true;
    Step(12);
    EXPECT_EQ(input->GetBlocked(), Reason::INTERACTION) << "the completed hold takes input again";
    button->fakeInputDown = false;
    Step(3);
    EXPECT_TRUE(input->IsBlocked()) << "given back only once";
}
