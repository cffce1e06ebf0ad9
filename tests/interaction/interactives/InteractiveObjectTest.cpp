/*
 * Drives interactive objects through whole uses, from the offer to the end of the clip or of the
 * fallback delay, and checks what they raise on the way. The lever tests set the object up before
 * the level starts, then alternate Step with TakeLog, which hands over the entries gathered since
 * its last call. Logs are compared whole, so order counts and an extra entry fails a test just as
 * a missing one does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/animation/CharacterAnimator.h"
#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"
#include "tests/interaction/interactives/InteractionTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;
using test::TestInteractiveObject;

class InteractiveObjectTest : public test::InteractionTestRig
{
};
}  // namespace

// A use with a clip has three points: Interact starts the clip and pauses Odile, the moment comes
// 0.25 s in, and the use closes only when the clip does. The entries "began" and "finished" come
// from RecordStatics, the others from Record on the lever.
TEST_F(InteractiveObjectTest, AUseWithAnAnimationReachesItsMomentInTheClipAndEndsWithTheClip)
{
    TestInteractiveObject* lever = MakeObject("Lever", kReach);
    Record(lever);
    RecordStatics();
    StartWithFrames();

    ASSERT_TRUE(lever->Interact(odile.controller));
    EXPECT_EQ(lever->actions, 1);
    EXPECT_TRUE(lever->isInteracting());
    EXPECT_TRUE(odile.controller->IsPaused());
    EXPECT_TRUE(odile.animator->IsPlayingRealTimeAnimation());
    EXPECT_EQ(TakeLog(), (Log{"interacted Odile", "began"}));

    // The Interact moment is a quarter of a second in: two frames of 1/8 s.
    Step(1, kFrame);
    EXPECT_TRUE(TakeLog().empty());
    Step(1, kFrame);
    EXPECT_EQ(TakeLog(), (Log{"moment Odile"}));
    EXPECT_TRUE(lever->isInteracting());
    EXPECT_FALSE(lever->IsInteractable(odile.controller));

    int frames = 0;
    // The cap of 40 frames, 5 s at 1/8 s each, turns a use that never ends into a failed check
    // below instead of a hang.
    while (lever->isInteracting() && frames < 40)
    {
        Step(1, kFrame);
        ++frames;
    }
    EXPECT_FALSE(lever->isInteracting());
    EXPECT_EQ(TakeLog(), (Log{"state none", "finished"}));
    EXPECT_FALSE(odile.animator->IsPlayingRealTimeAnimation());
    EXPECT_TRUE(lever->IsInteractable(odile.controller));
}

// Without a clip, the moment and the end of the use arrive together when a fixed delay runs out.
// RecordStatics is on here too, so the exact logs also show that no "began" or "finished" is
// raised.
TEST_F(InteractiveObjectTest, AUseWithoutAnAnimationFinishesATenthOfASecondLater)
{
    StageTimeObjectController* cart = AddProp("Cart", path, 10.0f);
    struct Case
    {
        const char* name;
        StageTimeObjectController* controller;
        std::vector<CharacterActionAnimationPair> pairs;
        bool warns;
    };
    // Each row is another way to end up without a clip. Only a character that has pairs, none of
    // them its own, earns a warning; the other rows stay silent.
    const Case cases[] = {
        {"no controller", nullptr, {{CharacterIdentifier::Odile, kReach}}, false},
        {"a controller that is no character", cart, {{CharacterIdentifier::Odile, kReach}}, false},
        {"a character without pairs", odile.controller, {}, false},
        {"a character whose pair is an identifier of 0",
         odile.controller,
         {{CharacterIdentifier::Odile, 0}},
         false},
        {"a character with only another's pair",
         odile.controller,
         {{CharacterIdentifier::Cassor, kReach}},
         true},
    };
    TestInteractiveObject* lever = MakeObject("Lever");
    Record(lever);
    RecordStatics();
    // Frames of 1/32 s: the tenth of a second runs out in the fourth frame after the use.
    StartLevel();
    Step(1, 1.0 / 32.0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        lever->interactionAnimations = c.pairs;
        // A new capture for each case keeps one row's warning out of the next row's check.
        engine::test::LogCapture capture;
        ASSERT_TRUE(lever->Interact(c.controller));
        const std::string user = c.controller ? c.controller->GetName() : "none";
        EXPECT_EQ(TakeLog(), (Log{"interacted " + user}));
        EXPECT_FALSE(odile.animator->IsPlayingRealTimeAnimation());
        EXPECT_EQ(capture.Contains(engine::LogLevel::Warning,
                                   "No animation found for character: Odile (valid: [{Cassor: 300}])"),
                  c.warns)
            << capture.Describe();
        // Three frames make 0.09375 s, just short of the delay; the fourth reaches 0.125 s and
        // ends the use. That also frees the lever for the next case, which uses the same object.
        Step(3, 1.0 / 32.0);
        EXPECT_TRUE(lever->isInteracting());
        EXPECT_TRUE(TakeLog().empty());
        Step(1, 1.0 / 32.0);
        EXPECT_FALSE(lever->isInteracting());
        EXPECT_EQ(TakeLog(), (Log{"moment " + user, "state none"}));
    }
}

TEST_F(InteractiveObjectTest, AClipWithoutAnInteractMomentReachesItAtOnceAndCanStillBeCutShort)
{
    TestInteractiveObject* lever = MakeObject("Lever", kTouch);
    Record(lever);
    StartWithFrames();
    ASSERT_TRUE(lever->Interact(odile.controller));
    EXPECT_EQ(TakeLog(), (Log{"interacted Odile", "moment Odile"}));
    // Nothing is left pending, so cutting the use short ends the character's clip and frees its clock.
    EXPECT_FALSE(lever->interactingTask);
    // With no moment pending, the animator stops within this call and two state entries follow,
    // the first without a user and the second with Odile.
    lever->EndInteraction(odile.controller);
    EXPECT_FALSE(lever->isInteracting());
    EXPECT_FALSE(odile.animator->IsPlayingRealTimeAnimation());
    EXPECT_EQ(TakeLog(), (Log{"state none", "state Odile"}));
    Step(3, kFrame);
    EXPECT_FALSE(odile.controller->IsPaused());
}

// EndInteraction clears the in-use flag at once, but while the moment is pending it leaves the
// clip playing and raises no state entry. The moment then arrives on its usual frame, 2 x 1/8 s
// after the use began.
TEST_F(InteractiveObjectTest, CuttingAUseShortWhileItsMomentIsPendingLeavesTheMomentToCome)
{
    TestInteractiveObject* lever = MakeObject("Lever", kReach);
    Record(lever);
    StartWithFrames();
    lever->Interact(odile.controller);
    lever->EndInteraction(odile.controller);
    EXPECT_FALSE(lever->isInteracting());
    EXPECT_TRUE(odile.animator->IsPlayingRealTimeAnimation());
    EXPECT_EQ(TakeLog(), (Log{"interacted Odile"}));
    Step(2, kFrame);
    EXPECT_EQ(TakeLog(), (Log{"moment Odile"}));
}

// The first use starts at 0 and is cut short; the second starts at 0.0625 s. At 0.125 s the first
// delay of 0.1 s has run out while the second has had only 0.0625 s; at 0.1875 s the second runs
// out too. The leftover of the first use raises its moment but must not end the newer use, hence
// no "state none" on that frame.
TEST_F(InteractiveObjectTest, WhatIsLeftOfAUseCutShortNeverEndsTheNextUse)
{
    TestInteractiveObject* lever = MakeObject("Lever");
    Record(lever);
    StartWithFrames();
    // Frames of 1/16 s: each fallback runs out in the second frame after its use.
    Step(1, 1.0 / 16.0);
    lever->Interact(nullptr);
    lever->EndInteraction(nullptr);
    Step(1, 1.0 / 16.0);
    ASSERT_TRUE(lever->Interact(nullptr));
    TakeLog();
    Step(1, 1.0 / 16.0);
    // The first use's moment still comes, but the second use goes on.
    EXPECT_EQ(TakeLog(), (Log{"moment none"}));
    EXPECT_TRUE(lever->isInteracting());
    EXPECT_FALSE(lever->IsInteractable(odile.controller));
    Step(1, 1.0 / 16.0);
    EXPECT_EQ(TakeLog(), (Log{"moment none", "state none"}));
    EXPECT_FALSE(lever->isInteracting());
}

TEST_F(InteractiveObjectTest, NothingIsUsableWhileInputIsBlockedItsOwnTestFailsOrItsVinesAreActive)
{
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    auto* vines = engine::GameObject::Create("Vines")->AddComponent<LightPhobicVisualControl>();
    TestInteractiveObject* lever = MakeObject("Lever");
    StartWithFrames();
    EXPECT_TRUE(lever->IsInteractable(odile.controller));

    for (InputManager::BlockReason reason :
         {InputManager::BlockReason::CINEMATIC, InputManager::BlockReason::INTERACTION,
          InputManager::BlockReason::MENU})
    {
        SCOPED_TRACE(static_cast<int>(reason));
        // Each reason blocks on its own, whether or not a controller asks, and lifting it restores
        // use at once, without a frame in between.
        input->BlockInput(reason);
        EXPECT_FALSE(lever->IsInteractable(odile.controller));
        EXPECT_FALSE(lever->IsInteractable(nullptr));
        input->UnblockInput(reason);
        EXPECT_TRUE(lever->IsInteractable(odile.controller));
    }

    lever->usable = false;
    EXPECT_FALSE(lever->IsInteractable(odile.controller));
    EXPECT_FALSE(lever->Interact(odile.controller));
    EXPECT_FALSE(lever->isInteracting());
    lever->usable = true;

    lever->constrictingVines.Reset(vines);
    EXPECT_FALSE(lever->IsInteractable(odile.controller));
    // The vines recede: nothing else changes, and the object is usable.
    vines->SetEnabled(false);
    EXPECT_TRUE(lever->IsInteractable(odile.controller));
}

// Both calls act only on a change of state, so four calls leave two entries: one for the offer and
// one for its withdrawal.
TEST_F(InteractiveObjectTest, OfferingTwiceOrEndingTwiceRaisesOnce)
{
    TestInteractiveObject* lever = MakeObject("Lever");
    Record(lever);
    StartWithFrames();
    lever->BecomeInteractive(odile.controller);
    lever->BecomeInteractive(odile.controller);
    EXPECT_TRUE(lever->isInteractive());
    lever->EndInteractive(odile.controller);
    lever->EndInteractive(odile.controller);
    EXPECT_FALSE(lever->isInteractive());
    EXPECT_EQ(TakeLog(), (Log{"state Odile", "state Odile"}));
}

TEST_F(InteractiveObjectTest, TheCharacterIsPlacedOnlyAgainstAnObjectWithAnActionOffset)
{
    TestInteractiveObject* lever = MakeObject("Lever");
    StartWithFrames();
    struct Case
    {
        const char* name;
        std::vector<CharacterActionAnimationPair> pairs;
        bool placed;
    };
    // A pair is passed over when its character is absent or lacks the animation. In the last row
    // Cassor's pair is skipped and Odile's gives the offset.
    const Case cases[] = {
        {"no pairs", {}, false},
        {"a character that is not in the level", {{CharacterIdentifier::Cassor, kReach}}, false},
        {"an animation the character does not have", {{CharacterIdentifier::Odile, 999}}, false},
        {"the first pair that has one counts",
         {{CharacterIdentifier::Cassor, kReach}, {CharacterIdentifier::Odile, kReach}},
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        lever->interactionAnimations = c.pairs;
        // Starts away from zero so that the failing rows show the argument being cleared even when
        // the answer is false.
        engine::Vector3 offset(5.0f);
        EXPECT_EQ(lever->GetLocalInteractionOffset(offset), c.placed);
        EXPECT_EQ(offset, c.placed ? engine::Vector3(0.0f, 0.0f, -1.0f) : engine::Vector3(0.0f));
        EXPECT_EQ(lever->HasInteractionAnimation(), c.placed);
        EXPECT_EQ(lever->GetTransformToPosition(), c.placed ? lever->GetTransform() : nullptr);
    }
}

TEST_F(InteractiveObjectTest, AnObjectDestroyedDuringItsAnimationIsNotCalledWhenTheClipEnds)
{
    TestInteractiveObject* lever = MakeObject("Lever", kReach);
    RecordStatics();
    StartWithFrames();
    lever->Interact(odile.controller);
    engine::Object::Destroy(lever->GetGameObject());
    Step(1, kFrame);
    // Drops what was logged up to the removal. The 20 frames that follow, 2.5 s, carry the clip
    // past its end, where a callback still in place would log "finished".
    TakeLog();
    Step(20, kFrame);
    EXPECT_FALSE(odile.animator->IsPlayingRealTimeAnimation());
    EXPECT_TRUE(TakeLog().empty());
}

TEST(SimpleInteractiveObject, IsUsableAndItsUseSucceedsExactlyWhileActivated)
{
    // There is no fixture here, so the test resets the engine itself at both ends.
    engine::Engine::Reset();
    auto* button = engine::GameObject::Create("Button")->AddComponent<SimpleInteractiveObject>();
    int activated = 0;
    int deactivated = 0;
    engine::Subscription on = button->OnActivated.Subscribe([&] { ++activated; });
    engine::Subscription off = button->OnDeactivated.Subscribe([&] { ++deactivated; });
    EXPECT_TRUE(button->isActivated());
    // The object starts out activated, so setting the same value again raises neither event; the
    // sum checks both counters at once.
    button->SetIsActivated(true);
    EXPECT_EQ(activated + deactivated, 0);
    button->SetIsActivated(false);
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(button->IsInteractable(nullptr));
    EXPECT_FALSE(button->Interact(nullptr));
    button->SetIsActivated(true);
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(button->IsInteractable(nullptr));
    EXPECT_TRUE(button->Interact(nullptr));
    EXPECT_TRUE(button->isInteracting());
    EXPECT_EQ(button->GetTransformToPosition(), nullptr);
    engine::Engine::Reset();
}

}  // namespace holms
