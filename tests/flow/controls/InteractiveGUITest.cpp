/*
 * Moves Odile through the interaction zones of a small level and checks which offered object the
 * interact button uses and when the tutorial prompts show. Offers, uses and the outcome of each
 * press go into one log, and TakeLog empties it, so each expectation covers just what happened
 * since the last one and in what order. The tutorial fixture adds a zone tutorial and a prompt,
 * whose output is read from the bools of its animator. The table of flags at the end runs without
 * a level and asks the tutorial directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/animation/CharacterAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "flow/controls/InteractionZoneTutorial.h"
#include "flow/controls/InteractiveGUI.h"
#include "flow/controls/InteractiveTutorialGUI.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "input/InputManager.h"
#include "interaction/interactives/InteractionZone.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "tests/interaction/interactives/InteractionTestRig.h"
#include "tests/support/LogCapture.h"
#include "ui/hud/TutorialHiding.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;
using test::TestInteractiveObject;

// Reads the bool stored in the animator, so the tests see what a prompt has written there and can
// tell it apart from the prompt's own IsShowing.
bool LastBool(const engine::Animator* animator, int32_t id)
{
    return animator->GetBool(id);
}

// A lever with Odile's reach clip, its zone a marker at 10 m; the level's overlay has the prompt and its
// outline manager; the level input manager is there for the blocks and the scrub-speed dip.
class InteractiveGUITest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        input = engine::GameObject::Create("Input")->AddComponent<HolmInputManager>();
        lever = MakeObject("Lever", kReach);
        zone = MakeZone("LeverZone", lever, 10.0f);
        gui = engine::GameObject::Create("Overlay")->AddComponent<InteractiveGUI>();
        // Both outcomes of a press share the log with the offers and the uses, so a test can check
        // their order as well, such as "began" ahead of "handled".
        subscriptions.push_back(InputManager::OnGlobalActionButtonHandled.Subscribe(
            [this](InputManager::Interaction) { log.push_back("handled"); }));
        subscriptions.push_back(InputManager::OnGlobalActionButtonNotHandled.Subscribe(
            [this](InputManager::Interaction) { log.push_back("not handled"); }));
        RecordStatics();
    }

    // Stage time at which Odile is at x, for a walk that starts at 2 m and goes at kPropSpeed. The
    // zone's marker at 10 m gives 8 / kPropSpeed, and 22 m gives 20 / kPropSpeed.
    static float TimeAt(float x) { return (x - 2.0f) / kPropSpeed; }
    // Sends the global event and names no object, which leaves the choice of what gets used to the
    // GUI.
    static void Press() { InputManager::SendGlobalActionEvent(InputManager::Interaction::INTERACT); }

    HolmInputManager* input = nullptr;
    TestInteractiveObject* lever = nullptr;
    InteractionZone* zone = nullptr;
    InteractiveGUI* gui = nullptr;
};
}  // namespace

// Follows one lever through a whole cycle: nothing on offer, offered, in use, offered again,
// blocked. TakeLog is called at each stage, and a leftover entry would fail the next comparison.
TEST_F(InteractiveGUITest, TheInteractButtonUsesTheFocusedObjectAndTheFocusFollowsTheOffers)
{
    // Checked ahead of StartLevel, so the reference has to be there as soon as the component has
    // been added.
    ASSERT_NE(gui->outlineManager.Get(), nullptr);
    EXPECT_EQ(gui->outlineManager->GetGameObject(), gui->GetGameObject());
    StartLevel();
    Press();
    EXPECT_EQ(TakeLog(), (Log{"not handled"}));
    EXPECT_EQ(lever->actions, 0);

    JumpTo(TimeAt(10.0f));
    EXPECT_EQ(TakeLog(), (Log{"offer Odile"}));
    ASSERT_TRUE(gui->focusedPair);
    EXPECT_EQ(gui->focusedPair->interactable(), lever);
    EXPECT_EQ(gui->focusedPair->controller(), odile.controller);
    EXPECT_EQ(gui->GetFocusZone(), zone);
    EXPECT_TRUE(gui->IsButtonPressable());

    Press();
    // The use starts inside the event call, before the press is reported as handled. No frame has
    // run in between.
    EXPECT_EQ(TakeLog(), (Log{"began", "handled"}));
    EXPECT_EQ(lever->actions, 1);
    EXPECT_TRUE(odile.animator->IsPlayingRealTimeAnimation());
    // The pair stays in focus until the next update. Its pressed mark is what already makes the
    // button unpressable in this frame.
    EXPECT_TRUE(gui->focusedPair->IsPressed());
    EXPECT_FALSE(gui->IsButtonPressable());
    // The character's animation dips the scrub speed.
    EXPECT_FLOAT_EQ(input->inputSpeedMultiplier.targetValue, 0.5f);

    // In use, the object is no longer offered: the focus fades out.
    const std::shared_ptr<InteractiveOutlineGroup> fading = gui->focusedPair;
    // The copy of the shared pointer keeps the outline group alive once the GUI has let go of it,
    // so its fading state can still be read below.
    Step(1, kFrame);
    EXPECT_EQ(TakeLog(), (Log{"end offer Odile"}));
    EXPECT_FALSE(gui->focusedPair);
    EXPECT_EQ(gui->GetFocusZone(), nullptr);
    EXPECT_FALSE(fading->IsOn());
    Press();
    EXPECT_EQ(TakeLog(), (Log{"not handled"}));
    EXPECT_EQ(lever->actions, 1);

    // The clip ends with Odile still there: offered and focused again, the speed back to normal.
    for (int frame = 0; frame < 20 && !gui->focusedPair; ++frame)
        Step(1, kFrame);
    // The wait ends after 20 frames at the latest, so a focus that fails to return shows up here
    // as a failure and not as a hang. The use must finish before the new offer is made.
    EXPECT_EQ(TakeLog(), (Log{"finished", "offer Odile"}));
    EXPECT_FLOAT_EQ(input->inputSpeedMultiplier.targetValue, 1.0f);
    ASSERT_TRUE(gui->focusedPair);

    // Blocked input ends the offer, and the press finds nothing to use.
    input->BlockInput(InputManager::BlockReason::MENU);
    Step(1, kFrame);
    EXPECT_FALSE(gui->focusedPair);
    Press();
    EXPECT_EQ(lever->actions, 1);
}

// Covers two zones that compete for the single focus of the GUI.
TEST_F(InteractiveGUITest, ANewOfferTakesTheFocusAndClearsThePreviousZonesSelection)
{
    TestInteractiveObject* bell = MakeObject("Bell");
    // Sharing the 10 m marker with the lever's zone lets one jump trigger both offers. This zone
    // is made after the one from SetUp, and its offer comes second.
    InteractionZone* bellZone = MakeZone("BellZone", bell, 10.0f);
    StartLevel();
    JumpTo(TimeAt(10.0f));
    // Both zones offer in the same update; the later one holds the focus and the earlier offer is
    // cleared, to be made again on its zone's next update.
    ASSERT_TRUE(gui->focusedPair);
    EXPECT_EQ(gui->focusedPair->interactable(), bell);
    EXPECT_EQ(gui->GetFocusZone(), bellZone);
    // The loser is withdrawn completely: its zone has no activating controller and the lever is no
    // longer interactive. That leaves a single outline group, and the press below can reach just
    // the bell.
    EXPECT_EQ(zone->GetActivatingController(), nullptr);
    EXPECT_FALSE(lever->isInteractive());
    EXPECT_EQ(gui->outlineManager->GetActiveGroups().size(), 1u);

    Press();
    EXPECT_EQ(bell->actions, 1);
    EXPECT_EQ(lever->actions, 0);
}

namespace
{
// The same level with a tutorial prompt and the lever zone's tutorial.
class InteractiveTutorialGUITest : public InteractiveGUITest
{
protected:
    void SetUp() override
    {
        InteractiveGUITest::SetUp();
        // The tutorial goes on the zone's own object. The first test below checks that it finds
        // the zone from there without being given it.
        tutorial = zone->GetGameObject()->AddComponent<InteractionZoneTutorial>();
        prompt = MakePrompt("Prompt");
    }

    // Builds a prompt with an animator of its own, so that two prompts in one level can be read
    // separately. The caller steps the level afterwards, by which time all references are in
    // place.
    InteractiveTutorialGUI* MakePrompt(const std::string& name)
    {
        auto* object = engine::GameObject::Create(name);
        auto* made = object->AddComponent<InteractiveTutorialGUI>();
        auto* animator = object->AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* name : {"Showing", "Press", "Forwards", "Backwards"})
            controller->parameters.push_back(
                engine::AnimatorControllerParameter::Make(name, engine::AnimatorParameterType::Bool));
        controller->layers = {{"Base", {{"Idle", 1.0f, true, 1}}, 1.0f}};
        animator->SetController(controller);
        made->animator.Reset(animator);
        // The ids are hashes of the same four names that the controller was given above. A name
        // that differed here would make the prompt write to a parameter the controller does not
        // have.
        made->boolShowing = engine::Animator::StringToHash("Showing");
        made->boolPress = engine::Animator::StringToHash("Press");
        made->boolShowForwards = engine::Animator::StringToHash("Forwards");
        made->boolShowBackwards = engine::Animator::StringToHash("Backwards");
        return made;
    }

    // The flag in the animator is what the player sees, while IsShowing tells what the prompt has
    // been asked to show. The two differ during a pause or while tutorials are hidden.
    bool Showing(const InteractiveTutorialGUI* p) const
    {
        return LastBool(p->animator.Get(), p->boolShowing);
    }
    bool Pressing(const InteractiveTutorialGUI* p) const { return LastBool(p->animator.Get(), p->boolPress); }

    InteractionZoneTutorial* tutorial = nullptr;
    InteractiveTutorialGUI* prompt = nullptr;
};
}  // namespace

TEST_F(InteractiveTutorialGUITest, ThePromptShowsWhileTheZoneOffersItsObjectAndHidesWhenPausedOrHidden)
{
    StartLevel();
    EXPECT_EQ(tutorial->zone.Get(), zone);
    // The list is static, so a prompt left over from another test would raise this count.
    EXPECT_EQ(InteractiveTutorialGUI::instances.size(), 1u);
    EXPECT_FALSE(Showing(prompt));

    JumpTo(TimeAt(10.0f));
    EXPECT_TRUE(prompt->IsShowing());
    EXPECT_TRUE(Showing(prompt));
    EXPECT_TRUE(Pressing(prompt));

    // A pause lowers just the animator's flag. The prompt remembers that it is showing, which lets
    // the unpause bring it back without a new offer from the zone.
    PauseMenu::OnGamePaused.Raise();
    EXPECT_FALSE(Showing(prompt));
    EXPECT_TRUE(prompt->IsShowing());
    PauseMenu::OnGameUnpaused.Raise();
    EXPECT_TRUE(Showing(prompt));

    InteractiveTutorialGUI::SetHideTutorials(true);
    EXPECT_FALSE(Showing(prompt));
    InteractiveTutorialGUI::SetHideTutorials(false);
    EXPECT_TRUE(Showing(prompt));

    // A prompt that starts later hears the zone's state at once.
    InteractiveTutorialGUI* late = MakePrompt("LatePrompt");
    Step(1, kFrame);
    EXPECT_TRUE(Showing(late));

    // 22 m lies 12 m beyond the marker. The offer ends there, and the late prompt has to follow it
    // just as the first one does.
    JumpTo(TimeAt(22.0f));
    EXPECT_FALSE(prompt->IsShowing());
    EXPECT_FALSE(Showing(prompt));
    EXPECT_FALSE(Pressing(late));
}

TEST_F(InteractiveTutorialGUITest, TheSwitchTheOptionsSetHidesAShownPromptUntilClearedOrTheEngineResets)
{
    StartLevel();
    // Shown by a direct call with no offer involved, so the hide switch is the one thing that can
    // change the flag below.
    prompt->Show(InteractiveTutorialGUI::TutorialToShow::Interact);
    ASSERT_TRUE(Showing(prompt));
    TutorialHiding::SetHideTutorials(true);
    EXPECT_TRUE(InteractiveTutorialGUI::HideTutorials());
    EXPECT_FALSE(Showing(prompt));
    EXPECT_TRUE(prompt->IsShowing());
    TutorialHiding::SetHideTutorials(false);
    EXPECT_TRUE(Showing(prompt));

    // Left switched on deliberately: the switch is static, and without the reset it would carry
    // over into whatever runs next.
    TutorialHiding::SetHideTutorials(true);
    ResetWorld();
    EXPECT_FALSE(InteractiveTutorialGUI::HideTutorials()) << "a fresh engine shows prompts";
}

TEST_F(InteractiveTutorialGUITest, ShowAndHideSetTheKindOfPrompt)
{
    struct Case
    {
        InteractiveTutorialGUI::TutorialToShow kind;
        bool showing, press, forwards, backwards;
    };
    using Kind = InteractiveTutorialGUI::TutorialToShow;
    // Each row lists the four animator flags expected for a kind. MoveBoth raises both direction
    // flags, the press flag belongs to Interact alone, and NONE leaves even the showing flag down.
    const Case cases[] = {{Kind::NONE, false, false, false, false},
                          {Kind::Interact, true, true, false, false},
                          {Kind::MoveForwards, true, false, true, false},
                          {Kind::MoveBackwards, true, false, false, true},
                          {Kind::MoveBoth, true, false, true, true}};
    StartLevel();
    engine::Animator* animator = prompt->animator.Get();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        prompt->Show(c.kind);
        EXPECT_EQ(Showing(prompt), c.showing);
        EXPECT_EQ(Pressing(prompt), c.press);
        EXPECT_EQ(LastBool(animator, prompt->boolShowForwards), c.forwards);
        EXPECT_EQ(LastBool(animator, prompt->boolShowBackwards), c.backwards);
        // Hiding after each case lets the next row start from lowered flags, so a flag that is up
        // must come from its own Show.
        prompt->Hide();
        EXPECT_FALSE(Showing(prompt));
        EXPECT_FALSE(LastBool(animator, prompt->boolShowForwards));
    }
}

TEST_F(InteractiveTutorialGUITest, FlagsThatRefuseRaiseNothingAndAOnceOnlyTutorialEndsAtTheFirstUse)
{
    auto* door = engine::GameObject::Create("Door")->AddComponent<SimpleActivatedSceneObject>();
    // The flag below asks for an active target, so with the door off the tutorial has to hold the
    // prompt back although the lever is on offer.
    door->SetIsActivated(false);
    tutorial->flags = InteractionZoneTutorial::Flags::TargetIsActive;
    tutorial->flagsTarget.SetTarget(door);
    StartLevel();
    JumpTo(TimeAt(10.0f));
    EXPECT_FALSE(prompt->IsShowing());
    // Leaving the zone ends this offer. The jump back then makes a new one, for which the flag is
    // checked against the door now switched on.
    JumpTo(TimeAt(22.0f));

    door->SetIsActivated(true);
    JumpTo(TimeAt(10.0f));
    EXPECT_TRUE(prompt->IsShowing());

    // Changed while the prompt is up. The use that follows must then both disable the tutorial and
    // take the prompt down.
    tutorial->flags = InteractionZoneTutorial::Flags::OnlyOnceEverForInteractionTarget;
    Press();
    EXPECT_FALSE(tutorial->GetEnabled());
    EXPECT_FALSE(prompt->IsShowing());
    // Once the use is over and the lever is offered again, the tutorial stays away.
    for (int frame = 0; frame < 20 && !gui->focusedPair; ++frame)
        Step(1, kFrame);
    // The focus proves that the lever is on offer again, so the missing prompt is due to the
    // disabled tutorial and not to a missing offer.
    ASSERT_TRUE(gui->focusedPair);
    EXPECT_FALSE(prompt->IsShowing());
}

TEST(InteractionZoneTutorialFlags, EachFlagAllowsThePromptOnlyInItsCase)
{
    using Flags = InteractionZoneTutorial::Flags;
    // The door is set to targetOn before each check. With no lantern, LitLanternTargetActivated
    // fails even with the door on, while UnLitLanternTargetDeactivated depends on the door alone:
    // off allows the prompt, on refuses it.
    struct Case
    {
        Flags flags;
        bool targetOn;
        bool allowed;
    };
    // No lantern in this level: it is not lit, and nobody holds it.
    const Case cases[] = {
        {Flags::None, false, true},
        {Flags::OnlyIfHoldingLantern, false, false},
        {Flags::OnlyIfNOTHoldingLantern, false, true},
        {Flags::LitLantern, false, false},
        {Flags::UnlitLantern, false, true},
        {Flags::TargetIsDeactivated, false, true},
        {Flags::TargetIsDeactivated, true, false},
        {Flags::TargetIsActive, true, true},
        {Flags::LitLanternTargetActivated, true, false},
        {Flags::UnLitLanternTargetActivated, true, true},
        {Flags::UnLitLanternTargetDeactivated, true, false},
        {Flags::UnLitLanternTargetDeactivated, false, true},
        {static_cast<Flags>(55), false, true},
    };
    auto* door = engine::GameObject::Create("Door")->AddComponent<SimpleActivatedSceneObject>();
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<InteractionZoneTutorial>();
    tutorial->flagsTarget.SetTarget(door);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.flags));
        tutorial->flags = c.flags;
        door->SetIsActivated(c.targetOn);
        EXPECT_EQ(tutorial->CheckFlags(nullptr), c.allowed);
    }
    // This flag goes by whether the component is enabled, which is the state that a first use
    // changes in the test above.
    tutorial->flags = Flags::OnlyOnceEverForInteractionTarget;
    EXPECT_TRUE(tutorial->CheckFlags(nullptr));
    tutorial->SetEnabled(false);
    EXPECT_FALSE(tutorial->CheckFlags(nullptr));
    // No fixture stands behind this test to clear the world, so it removes its own objects.
    engine::Object::DestroyImmediate(tutorial->GetGameObject());
    engine::Object::DestroyImmediate(door->GetGameObject());
}

}  // namespace holms
