/*
 * Plays back, cancel and quit input against small menus and checks which page shows, what is
 * selected, and which sounds and rumbles are asked for. A cancel arrives as a global action or as
 * a UI cancel on the selected object, while an on-screen button is tapped; the back component then
 * returns to the previous page with a context string that picks the row to select. Fades take
 * frames, so tests step 30 frames before they judge a finished page change. Separate fixtures
 * cover the up and down links between rows and the search for a usable widget.
 */
#include "ui/panels/PanelBackButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/ui/Selectable.h"
#include "tests/ui/panels/MenuTestWorld.h"
#include "ui/options/AddOptionsComponent.h"
#include "ui/options/PanelCreator.h"
#include "ui/panels/CanvasGroupForceSelection.h"
#include "ui/panels/PanelButtonSelectionContext.h"
#include "ui/panels/PanelQuitGameButton.h"
#include "ui/widgets/HandleUICancel.h"
#include "ui/widgets/MenuRumble.h"

using engine::Button;
using engine::Selectable;
using Direction = engine::StandaloneInputModule::MoveDirection;
using holms::CanvasGroupShowHideAnimator;
using holms::InputManager;
using holms::LastSubmitType;
using holms::MappedStandaloneInputModule;

namespace
{
/// An options row that makes a plain button under the container.
class ButtonRow : public holms::AddOptionsComponent
{
public:
    // The new button is remembered, so GetSelectable returns null until this has run.
    Selectable* AddToMenu(engine::Transform* container) override
    {
        made = engine::GameObject::Create(GetGameObject()->GetName() + "Widget", container)
                   ->AddComponent<Button>();
        return made;
    }
    Selectable* GetSelectable() override { return made; }

    // Public so that BestOf can give the row a widget without calling AddToMenu.
    Button* made = nullptr;
};

/// The options page of the pause menu and its graphics sub-page: "Audio" and "Graphics" rows and a back
/// button on the options page; the graphics row opens the sub-page with the context "graphics", and the
/// sub-page's back button returns with it.
class BackAndCancelTest : public uitest::MenuWorldTest
{
protected:
    void SetUp() override
    {
        MenuWorldTest::SetUp();
        // This value is static and would carry over from an earlier test, so it is put back to
        // SUBMIT before a page is made.
        MappedStandaloneInputModule::lastSubmitType(LastSubmitType::SUBMIT);
        options = MakePanel("Options", true);
        graphics = MakePanel("Graphics");
        audioButton = MakeControl(options, "Audio");
        graphicsButton = MakeControl(options, "GraphicsRow");
        // Links Audio down to the graphics row; the Down move in OpenGraphicsWithPad relies on it.
        holms::PanelCreator::FixNavVertical({audioButton, graphicsButton});
        subscription =
            graphicsButton->onClick.Subscribe([this] { manager->ShowPanel(graphics, "graphics"); });

        auto* selection = options->GetGameObject()->AddComponent<holms::PanelButtonSelectionContext>();
        selection->thisPanel.Reset(options);
        selection->defaultOption.selection.Reset(audioButton);
        // The key has to equal back->context letter for letter, or the return would select the
        // default, Audio, instead of this row.
        selection->contextSelectables.push_back({"graphics", engine::Ref<Selectable>(graphicsButton), {}});
        context = selection;

        back = graphics->GetGameObject()->AddComponent<holms::PanelBackButton>();
        back->canvasManager.Reset(manager);
        back->thisPanel.Reset(graphics);
        back->previousPanel.Reset(options);
        back->context = "graphics";
        // The frame comes after the wiring, so the components first run with their references set.
        Step();
    }

    /// The player goes down to the graphics row with the pad and opens it.
    void OpenGraphicsWithPad()
    {
        // A move starts from the current selection, so one has to be made first.
        audioButton->Select();
        Move(Direction::Down);
        // A failed ASSERT in a helper leaves just the helper; the calling test carries on.
        ASSERT_EQ(Selected(), graphicsButton->GetGameObject());
        PadSubmit();
        // The submit clicks the row, whose handler calls ShowPanel; 30 frames give the fade time
        // to end.
        Step(30);
        ASSERT_TRUE(graphics->IsShowing());
    }

    CanvasGroupShowHideAnimator* options = nullptr;
    CanvasGroupShowHideAnimator* graphics = nullptr;
    Button* audioButton = nullptr;
    Button* graphicsButton = nullptr;
    holms::PanelButtonSelectionContext* context = nullptr;
    holms::PanelBackButton* back = nullptr;
    // Keeps the row's click handler subscribed for as long as the fixture lives.
    engine::Subscription subscription;
};

TEST_F(BackAndCancelTest, APadPlayerComesBackToTheRowThatLedAway)
{
    OpenGraphicsWithPad();
    // With the selection cleared, the final check can pass only if the options page selects the
    // row itself, not because it was still selected from before.
    eventSystem->SetSelectedGameObject(nullptr);
    InputManager::SendGlobalActionEvent(InputManager::Interaction::CANCEL);
    // Checked before a frame has passed: showing ends when the fade out begins, not when it is
    // over.
    EXPECT_FALSE(graphics->IsShowing()) << "the sub-page stops taking input at once";
    EXPECT_EQ(Playing("Cancel"), 1);
    Step(30);
    EXPECT_TRUE(options->IsShowing());
    EXPECT_EQ(options->GetContext(), "graphics");
    EXPECT_EQ(Selected(), graphicsButton->GetGameObject()) << "the row registered under the context";
}

TEST_F(BackAndCancelTest, ATouchPlayerChangesPagesWithoutASelection)
{
    // The same click handler runs as for the pad, with the same context "graphics". Just the kind
    // of input differs, and that alone decides that no row is selected at either end of the trip.
    Tap(graphicsButton);
    Step(30);
    ASSERT_TRUE(graphics->IsShowing());
    EXPECT_EQ(Selected(), nullptr);
    InputManager::SendGlobalActionEvent(InputManager::Interaction::CANCEL);
    Step(30);
    EXPECT_TRUE(options->IsShowing());
    EXPECT_EQ(Selected(), nullptr) << "nothing is selected on its own for touch";
}

TEST_F(BackAndCancelTest, CancelOnAPageStillFadingInDoesNothing)
{
    PadSubmit();  // nothing selected: the submit goes nowhere
    manager->ShowPanel(graphics, "graphics");
    // Five frames are too few for the fade in. The page still shows 30 frames later, so the early
    // cancel is dropped rather than kept until the fade is done.
    Step(5);
    InputManager::SendGlobalActionEvent(InputManager::Interaction::CANCEL);
    EXPECT_EQ(Playing("Cancel"), 0);
    Step(30);
    EXPECT_TRUE(graphics->IsShowing());
}

TEST_F(BackAndCancelTest, ACancelHeardTwiceGoesBackOnce)
{
    OpenGraphicsWithPad();
    // The UI cancel on the back button's object and the global cancel action of the same press.
    back->GetGameObject()->AddComponent<Selectable>()->Select();
    // A UI cancel goes to the selected object, which is why the back button's own object was given
    // a Selectable and selected first.
    module->SendCancel();
    // No frame passes between the two cancels. The first has already hidden the page, so the
    // second finds nothing to leave and adds no second voice.
    InputManager::SendGlobalActionEvent(InputManager::Interaction::CANCEL);
    EXPECT_EQ(Playing("Cancel"), 1);
    Step(30);
    EXPECT_TRUE(options->IsShowing());
    // A second return would have started another fade; after 30 frames none is running.
    EXPECT_FALSE(graphics->IsTransitioning());
}

TEST_F(BackAndCancelTest, TheOnScreenBackButtonGoesBackSilently)
{
    OpenGraphicsWithPad();
    Button* onScreen = MakeControl(graphics, "Back");
    // A second back component next to the fixture's own, this one tied to a button. Its context
    // stays unset, so the return names no row.
    auto* withButton = onScreen->GetGameObject()->AddComponent<holms::PanelBackButton>();
    withButton->canvasManager.Reset(manager);
    withButton->thisPanel.Reset(graphics);
    withButton->previousPanel.Reset(options);
    withButton->backButton.Reset(onScreen);
    Step();
    Tap(onScreen);
    // The same return by cancel action plays one "Cancel" voice; by tap it plays none.
    EXPECT_EQ(Playing("Cancel"), 0);
    Step(30);
    EXPECT_TRUE(options->IsShowing());
}

TEST_F(BackAndCancelTest, TheCancelActionAsksForTheCancelRumbleOnce)
{
    OpenGraphicsWithPad();
    std::vector<holms::MenuRumble::Kind> asked;
    // The handler writes to asked by reference. Declared after it, the subscription is destroyed
    // first, so the handler can't outlive the vector.
    engine::Subscription listening = holms::MenuRumble::OnRequested.Subscribe(
        [&](holms::MenuRumble::Kind kind) { asked.push_back(kind); });
    InputManager::SendGlobalActionEvent(InputManager::Interaction::CANCEL);
    InputManager::SendGlobalActionEvent(InputManager::Interaction::CANCEL);
    // Comparing the whole list checks the kind and the count at once: two cancels, one request.
    EXPECT_EQ(asked, (std::vector<holms::MenuRumble::Kind>{holms::MenuRumble::Kind::Cancel}))
        << "the second cancel finds the page hidden";
}

TEST_F(BackAndCancelTest, AContextWithoutTargetsSelectsNothing)
{
    // An entry whose context matches but which has no targets. The match alone settles the answer,
    // so the result is null.
    context->contextSelectables.push_back({"empty", {}, {}});
    EXPECT_EQ(context->GetSelectable("empty"), nullptr) << "the default is not used";
    // With no matching entry the default is used, here for an unknown name, for the empty string
    // and for a name that differs just in its capital.
    EXPECT_EQ(context->GetSelectable("other"), audioButton);
    EXPECT_EQ(context->GetSelectable(""), audioButton);
    EXPECT_EQ(context->GetSelectable("Graphics"), audioButton) << "contexts match exactly";
}

TEST_F(BackAndCancelTest, ForcedSelectionWaitsForNavigationInput)
{
    // The page is shown and has a default, so the one thing lacking for a selection is navigation
    // input.
    context->forceSelection = true;
    Step(3);
    EXPECT_EQ(Selected(), nullptr) << "no navigation input yet";
}

TEST_F(BackAndCancelTest, UICancelOnAHandlerObjectRaisesBothEvents)
{
    auto* handler = audioButton->GetGameObject()->AddComponent<holms::HandleUICancel>();
    std::vector<std::string> heard;
    engine::Subscription plain = handler->OnCancelPressed.Subscribe([&] { heard.push_back("plain"); });
    engine::Subscription withEvent = handler->OnCancelPressedWithEvent.Subscribe(
        [&](engine::GameObject* target) { heard.push_back(target->GetName()); });
    // The handler sits on the Audio object. With the other row selected, the cancel goes there and
    // the handler hears nothing.
    graphicsButton->Select();
    module->SendCancel();
    EXPECT_TRUE(heard.empty()) << "a cancel to another object";
    audioButton->Select();
    module->SendCancel();
    // The order counts too: the plain event is raised before the one that carries the object, and
    // that object is the handler's own.
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "Audio"}));
}

TEST_F(BackAndCancelTest, BuildPanelsChainsTheRowsAndTheBackButton)
{
    engine::GameObject* builder = engine::GameObject::Create("Builder", options->GetTransform());
    // Both rows sit on one object, so both widgets are named "BuilderWidget"; the checks tell them
    // apart by pointer.
    builder->AddComponent<ButtonRow>();
    builder->AddComponent<ButtonRow>();
    auto* creator = builder->AddComponent<holms::PanelCreator>();
    Button* backOnPage = MakeControl(options, "Back");
    creator->backButton.Reset(backOnPage);
    // ConnectPanels collects the two rows, and BuildPanels then makes their widgets. Asked before
    // that, GetSelectable would return null.
    creator->ConnectPanels();
    // Stops the test here if rows are missing, before the list is indexed.
    ASSERT_EQ(creator->builders.size(), 2u);
    creator->BuildPanels();
    auto* first = creator->builders[0]->GetSelectable();
    auto* second = creator->builders[1]->GetSelectable();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->GetParent(), builder->GetTransform()) << "made under its own transform";
    // The back button closes the chain: first, second, Back going down, and Back to second going
    // up.
    EXPECT_EQ(first->FindSelectableOnDown(), second);
    EXPECT_EQ(second->FindSelectableOnDown(), backOnPage);
    EXPECT_EQ(backOnPage->FindSelectableOnUp(), second);
}

/// A chain of rows' widgets, of which those marked false are switched off.
class BestSelectableTest : public EngineTest
{
protected:
    void Chain(const std::vector<bool>& active)
    {
        // Drops the pointers of an earlier chain; its objects stay in the scene, but nothing links
        // them to the new widgets.
        widgets.clear();
        for (size_t i = 0; i < active.size(); ++i)
        {
            engine::GameObject* object = engine::GameObject::Create("W" + std::to_string(i));
            widgets.push_back(object->AddComponent<Button>());
            // Widgets are switched off before linking, and FixNavVertical gets the full list, so
            // the links run through hidden widgets as well.
            object->SetActive(active[i]);
        }
        holms::PanelCreator::FixNavVertical(widgets);
    }

    Selectable* BestOf(size_t index)
    {
        auto* row = engine::GameObject::Create("Row")->AddComponent<ButtonRow>();
        // The cast holds because Chain adds nothing but Button components.
        row->made = static_cast<Button*>(widgets[index]);
        return row->GetBestSelectable();
    }

    std::vector<Selectable*> widgets;
};

TEST_F(BestSelectableTest, WalksPastHiddenWidgets)
{
    // From index 1 the walk passes hidden 2 and stops at active 3, though active 0 is nearer.
    Chain({true, false, false, true});
    EXPECT_EQ(BestOf(0), widgets[0]) << "an active widget is the row's own";
    EXPECT_EQ(BestOf(1), widgets[3]) << "down first";

    // Index 1 is the last widget and has nothing below it, so the walk turns up and finds 0.
    Chain({true, false});
    EXPECT_EQ(BestOf(1), widgets[0]) << "up only without a down neighbour";

    // The walk begins at the first neighbour, index 1, and eight steps on it is at 9. It gives up
    // there and returns that widget although it is hidden; index 10 is not reached.
    Chain(std::vector<bool>(11, false));
    EXPECT_EQ(BestOf(0), widgets[9]) << "at most eight steps: the ninth widget down, hidden";

    // The direction is picked once, at the start. From 1 there is a widget below, so the walk goes
    // down to hidden 2 and then off the end; active 0 above is not tried.
    Chain({true, false, false});
    EXPECT_EQ(BestOf(1), nullptr) << "a down chain that ends in nothing gives nothing, despite the up one";
}

TEST_F(BestSelectableTest, FixNavVerticalChainsAndKeepsTheOuterTargets)
{
    // Hides the fixture's member of the same name; these are plain Selectables, and none is
    // switched off.
    std::vector<Selectable*> widgets;
    for (int i = 0; i < 4; ++i)
        widgets.push_back(engine::GameObject::Create("W" + std::to_string(i))->AddComponent<Selectable>());
    // A target outside the chain, so a link that was kept can be told from one that was rewritten.
    Selectable* outside = engine::GameObject::Create("Outside")->AddComponent<Selectable>();
    for (Selectable* widget : widgets)
    {
        engine::Navigation navigation;
        navigation.selectOnUp.Reset(outside);
        navigation.selectOnDown.Reset(outside);
        navigation.selectOnLeft.Reset(outside);
        widget->SetNavigation(navigation);
    }
    // With one element there is no neighbour to link, so the mode turns explicit and the targets
    // stay.
    holms::PanelCreator::FixNavVertical({widgets[0]});
    EXPECT_EQ(widgets[0]->GetNavigation().mode, engine::Navigation::Mode::Explicit);
    EXPECT_EQ(widgets[0]->FindSelectableOnUp(), outside) << "a single element keeps both targets";
    EXPECT_EQ(widgets[0]->FindSelectableOnDown(), outside);

    // Rewritten are the links between neighbours: 1 down to 2, 2 both ways, 3 up to 2. The ends
    // still lead outside, and left is untouched even in the middle.
    holms::PanelCreator::FixNavVertical({widgets[1], widgets[2], widgets[3]});
    EXPECT_EQ(widgets[1]->FindSelectableOnUp(), outside);
    EXPECT_EQ(widgets[1]->FindSelectableOnDown(), widgets[2]);
    EXPECT_EQ(widgets[2]->FindSelectableOnUp(), widgets[1]);
    EXPECT_EQ(widgets[2]->FindSelectableOnDown(), widgets[3]);
    EXPECT_EQ(widgets[3]->FindSelectableOnDown(), outside);
    EXPECT_EQ(widgets[2]->FindSelectableOnLeft(), outside);
}

class QuitButtonTest : public uitest::MenuWorldTest
{
protected:
    holms::PanelQuitGameButton* MakeQuit(engine::RuntimePlatform platform, float delay)
    {
        // The platform is set before the component exists, because it decides whether the button
        // is shown.
        engine::Application::SetPlatform(platform);
        CanvasGroupShowHideAnimator* page = MakePanel("Start", true);
        quit = MakeControl(page, "Quit");
        auto* component = page->GetGameObject()->AddComponent<holms::PanelQuitGameButton>();
        component->quitButton.Reset(quit);
        component->buttonSound = "Submit";
        component->quitDelay = delay;
        // By the end of this frame the button has been kept or hidden, so tests can check it right
        // away.
        Step();
        return component;
    }

    Button* quit = nullptr;
};

TEST_F(QuitButtonTest, SendsTheGameToTheBackgroundAfterItsDelay)
{
    MakeQuit(engine::RuntimePlatform::Android, 0.5f);
    EXPECT_TRUE(quit->GetGameObject()->GetActiveSelf());
    Tap(quit);
    EXPECT_EQ(Playing("Submit"), 1);
    // The sound starts with the tap, but the move to the background waits for the delay.
    EXPECT_EQ(engine::AndroidRuntime::GetMoveTaskToBackCount(), 0);
    // The 0.5 second delay has to fit into these 40 frames, so a frame must last at least 0.0125
    // seconds.
    Step(40);
    EXPECT_EQ(engine::AndroidRuntime::GetMoveTaskToBackCount(), 1);
}

TEST_F(QuitButtonTest, IsHiddenOnPlatformsNotListed)
{
    MakeQuit(engine::RuntimePlatform::IPhonePlayer, 0.0f);
    // This reads the button's own switch; its page remains active.
    EXPECT_FALSE(quit->GetGameObject()->GetActiveSelf());
}

}  // namespace
