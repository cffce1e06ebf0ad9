/*
 * Builds rows of the options and start menus from small blueprints and checks when they show, when
 * they can be pressed and what a press does. MakeRow sets up a row while its object is inactive,
 * has it create its widget under the panel and then enables it; the next Step starts it. Taps and
 * moves go through the UI input module to the widget, and the outcome is read from the requested
 * holm, the opened addresses or the widget's state. Link rows also depend on frames and on the
 * focus and pause notices, so the order of those calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "flow/Progression.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/menus/AddOptionsActionButtons.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "input/MappedStandaloneInputModule.h"
#include "platform/ResolutionManager.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/localisation/Localisation.h"
#include "ui/options/AddOptionsLinkButton.h"

using engine::StandaloneInputModule;
using holms::AddOptionsLinkButton;
using holms::GameLanguage;

namespace
{
/// Rows of the options and start menus on a desktop device: the row blueprints in the content folder,
/// an event system with the game's UI input module, the saved data loaded and the localisation ready.
class ButtonRowsTest : public LocalisationTest
{
protected:
    void SetUp() override
    {
        LocalisationTest::SetUp();
        // Blueprints are written before any row is made, since MakeRow loads them by path without
        // the ".blueprint.json" ending, as in "Rows/Button".
        WriteResource("Rows/Button.blueprint.json", R"({"root": {"name": "ButtonRow", "components": [
            {"type": "ButtonWithSelection"}, {"type": "MenuButton"}]}})");
        // The ids tie the subtitle's fields to components of the same object: sublabel refers to
        // the LocalisedUIText with id 3 and icon to the Image with id 4.
        WriteResource("Rows/Subtitle.blueprint.json", R"({"root": {"name": "SubtitleRow", "components": [
            {"type": "ButtonWithSelection"}, {"type": "Text"}, {"type": "LocalisedUIText", "id": 3},
            {"type": "Image", "id": 4}, {"type": "MenuButtonSubtitle", "fields": {"sublabel": 3, "icon": 4}}]}})");
        engine::GameObject* systemObject = engine::GameObject::Create("EventSystem");
        eventSystem = systemObject->AddComponent<engine::EventSystem>();
        module = systemObject->AddComponent<holms::MappedStandaloneInputModule>();
        holms::Progression::LoadPlayerData();
        container = engine::GameObject::Create("Panel")->GetTransform();
        // Tests start in landscape; those about orientation swap the two numbers.
        engine::Screen::SetResolution(1920, 1080);
        engine::GameObject::Create("Resolution")->AddComponent<holms::ResolutionManager>();
    }

    /// A row of type T on an object of its own, its widget made under the panel from `blueprint`; the row
    /// is enabled (and started by the next frame) once `configure` has set it up.
    template <class T, class Configure>
    T* MakeRow(const char* blueprint, Configure configure)
    {
        engine::GameObject* object = engine::GameObject::Create("Row");
        // Inactive while being set up, so the row doesn't come to life before its fields are
        // filled. AddToMenu follows configure because it uses those fields, and comes before
        // activation so that the widget exists when the row starts. Widget can therefore be used
        // on the returned row before the first Step.
        object->SetActive(false);
        T* row = object->AddComponent<T>();
        row->buttonBlueprint.Reset(engine::Resources::Load<engine::Blueprint>(blueprint));
        configure(*row);
        row->AddToMenu(container);
        object->SetActive(true);
        return row;
    }
    template <class T>
    T* MakeRow(const char* blueprint = "Rows/Button")
    {
        return MakeRow<T>(blueprint, [](T&) {});
    }

    /// A plain button of the panel, for navigation around a row.
    engine::Button* MakeButton(const std::string& name)
    {
        return engine::GameObject::Create(name, container)->AddComponent<engine::Button>();
    }

    // Both helpers need a row that has been through AddToMenu. Shown reads the widget's own active
    // flag and says nothing about its parents.
    static engine::Button* Widget(const holms::AddOptionsButton* row) { return row->button->button(); }
    static bool Shown(const holms::AddOptionsButton* row) { return row->ButtonObject()->GetActiveSelf(); }

    // Joins two controls in both directions. Each navigation is read, changed on one side and
    // written back, so links made earlier survive: Link(above, row) followed by Link(row, below)
    // leaves the row with above as its up target and below as its down target.
    static void Link(engine::Selectable* up, engine::Selectable* down)
    {
        engine::Navigation below = down->GetNavigation();
        below.mode = engine::Navigation::Mode::Explicit;
        below.selectOnUp.Reset(up);
        down->SetNavigation(below);
        engine::Navigation above = up->GetNavigation();
        above.mode = engine::Navigation::Mode::Explicit;
        above.selectOnDown.Reset(down);
        up->SetNavigation(above);
    }

    void Select(engine::Component* target) { eventSystem->SetSelectedGameObject(target->GetGameObject()); }
    engine::GameObject* Selected() const { return eventSystem->GetCurrentSelectedGameObject(); }
    // The click is handed straight to the object, not found by screen position, so a test can also
    // tap a hidden or disabled button and check that nothing happens.
    void Tap(engine::Component* target)
    {
        module->DeliverClick(target->GetGameObject(), StandaloneInputModule::PointerKind::Touch);
    }

    /// A link row with a web page and an app address.
    AddOptionsLinkButton* MakeAppLink()
    {
        return MakeRow<AddOptionsLinkButton>("Rows/Button",
                                             [](AddOptionsLinkButton& made)
                                             {
                                                 made.link = "https://example.org/holms";
                                                 made.deepLink = "holms-app://page";
                                             });
    }

    // Addresses in the order they were opened, repeats included.
    static std::vector<std::string> OpenedURLs() { return engine::Application::GetOpenedURLs(); }

    engine::EventSystem* eventSystem = nullptr;
    holms::MappedStandaloneInputModule* module = nullptr;
    engine::Transform* container = nullptr;
};

// --- Start menu rows -----------------------------------------------------------------------------------

struct CreditsCase
{
    bool finaleComplete;
    bool china;
    // The first two fields are the input, this one and the next the expected result. A row can be
    // shown without being pressable, which is the state before the finale is complete.
    bool pressable;
    bool shown;
};

class CreditsRowTest : public ButtonRowsTest, public testing::WithParamInterface<CreditsCase>
{
};

TEST_P(CreditsRowTest, OpensOnlyOnceTheFinaleIsCompleteAndTheChinaBuildHidesIt)
{
    const CreditsCase& c = GetParam();
    auto* variant = engine::Resources::CreateInstance<holms::DemoBuildData>();
    // The flag is set before Init and the row is made after it, so the row meets the finished
    // build data.
    variant->ChinaMOCBuild = c.china;
    variant->Init();
    holms::HolmData* finale = flowtest::MakeHolm("Finale", holms::HolmID::S20G3_Finale_G3);
    if (c.finaleComplete)
        finale->IsComplete(true);
    engine::Button* above = MakeButton("Continue");
    auto* credits = MakeRow<holms::AddStartMenuCreditsButton>(
        "Rows/Button", [finale](holms::AddStartMenuCreditsButton& row) { row.finaleHolm.Reset(finale); });
    engine::Button* below = MakeButton("Options");
    // The links are explicit and lead through the credits button in every case, so skipping it
    // must come from the button's state and not from how the panel is wired.
    Link(above, Widget(credits));
    Link(Widget(credits), below);
    Step();

    EXPECT_EQ(Shown(credits), c.shown);
    Select(above);
    module->SendMove(StandaloneInputModule::MoveDirection::Down);
    // When the credits can't be pressed, one move down passes over them and lands on the button
    // below. The move up then has to skip them again to get back to the top.
    EXPECT_EQ(Selected(), c.pressable ? Widget(credits)->GetGameObject() : below->GetGameObject());
    module->SendMove(StandaloneInputModule::MoveDirection::Up);
    EXPECT_EQ(Selected(), above->GetGameObject());
    // Tapped even when hidden or locked; in those cases no holm may be requested.
    Tap(Widget(credits));
    EXPECT_EQ(holms::GameLoadingScreen::lastHolmRequested(), c.pressable ? finale : nullptr);
}

// An unfinished finale only locks the row, while the China flag hides it whether or not the finale
// is complete.
INSTANTIATE_TEST_SUITE_P(Finale, CreditsRowTest,
                         testing::Values(CreditsCase{false, false, false, true},
                                         CreditsCase{true, false, true, true},
                                         CreditsCase{true, true, false, false},
                                         CreditsCase{false, true, false, false}));

TEST_F(ButtonRowsTest, TheNewGameRowHandsItsButtonToTheStartMenu)
{
    auto* menu = engine::GameObject::Create("StartMenu")->AddComponent<holms::IntroStartMenu>();
    auto* row = MakeRow<holms::AddStartMenuContinueButton>(
        "Rows/Button", [menu](holms::AddStartMenuContinueButton& made) { made.startMenu.Reset(menu); });
    // Checked before any frame has run: the hand-over happens while the row is added to the menu,
    // not at its start.
    ASSERT_EQ(menu->newGameButton.Get(), Widget(row));
    int cinematics = 0;
    engine::Subscription counting =
        holms::IntroStartMenu::OnStartIntroCinematic.Subscribe([&] { ++cinematics; });
    Step();
    // The first tap arrives before Show and must not be kept for later, so the tap after Show
    // brings the count to 1 and not 2.
    Tap(Widget(row));
    EXPECT_EQ(cinematics, 0) << "the start menu has not shown yet";
    menu->Show();
    Tap(Widget(row));
    EXPECT_EQ(cinematics, 1) << "the start menu's new game answers the row's button";
}

TEST_F(ButtonRowsTest, TheAchievementsRowShowsForASignedInPlayerAndOpensTheServiceView)
{
    using engine::PlayGamesPlatform;
    auto countViews = []
    {
        int views = 0;
        // Filtered by kind, so other requests in the platform's list don't enter the count.
        for (const engine::PlayGamesRequest& request : PlayGamesPlatform::Requests())
            views += request.kind == engine::PlayGamesRequest::Kind::ShowAchievementsUI ? 1 : 0;
        return views;
    };
    // Made and started while nobody is signed in. It is kept to show that signing in later doesn't
    // bring it back, which is why a second row is needed below.
    auto* signedOut = MakeRow<holms::AddOptionsAchievementsButton>();
    Step();
    EXPECT_FALSE(Shown(signedOut));

    // With immediate answers Authenticate is finished when it returns, and the assertion after it
    // needs no frame. The instance has to be initialised and activated before that.
    PlayGamesPlatform::Service().answerImmediately = true;
    std::string error;
    ASSERT_TRUE(PlayGamesPlatform::InitializeInstance({}, error)) << error;
    ASSERT_TRUE(PlayGamesPlatform::Activate());
    PlayGamesPlatform::Authenticate({});
    ASSERT_TRUE(PlayGamesPlatform::IsAuthenticated());
    auto* signedIn = MakeRow<holms::AddOptionsAchievementsButton>();
    Step();
    EXPECT_TRUE(Shown(signedIn));
    EXPECT_FALSE(Shown(signedOut)) << "asked once, at start";
    Tap(Widget(signedIn));
    EXPECT_EQ(countViews(), 1);
}

TEST_F(ButtonRowsTest, ConsoleRowsDoNothingHereAndTheProfileRowHidesWhenItsPanelShows)
{
    engine::GameObject* panelObject = engine::GameObject::Create("Title");
    auto* group = panelObject->AddComponent<engine::CanvasGroup>();
    auto* panel = panelObject->AddComponent<holms::CanvasGroupShowHideAnimator>();
    // The animator gets its canvas group before the row that refers to it is made and before Show
    // is called.
    panel->canvas.Reset(group);
    auto* profile = MakeRow<holms::AddSwitchProfileButton>(
        "Rows/Button", [panel](holms::AddSwitchProfileButton& row) { row.canvasParent.Reset(panel); });
    auto* title = MakeRow<holms::AddOptionsReturnToTitleMenu>();
    auto* signIn = MakeRow<holms::AddOptionsSignInToContinue>();
    auto* reconnect = MakeRow<holms::AddOptionsReconnectControllerButton>();
    Step();
    EXPECT_TRUE(Shown(profile));
    // No frame runs between Show and the check, so the row has to hide within the call.
    panel->Show();
    EXPECT_FALSE(Shown(profile));
    // These three rows stay visible after a tap, and the checks after the loop confirm that none
    // of the taps requested a holm or opened an address.
    for (holms::AddOptionsButton* row : std::vector<holms::AddOptionsButton*>{title, signIn, reconnect})
    {
        Tap(Widget(row));
        EXPECT_TRUE(Shown(row));
    }
    EXPECT_EQ(holms::GameLoadingScreen::lastHolmRequested(), nullptr);
    EXPECT_TRUE(OpenedURLs().empty());
}

// --- Link rows -----------------------------------------------------------------------------------------

TEST_F(ButtonRowsTest, ALinkRowWhoseAppOpensDropsTheWebPageAndComesBackTwoFramesAfterTheGameResumes)
{
    AddOptionsLinkButton* row = MakeAppLink();
    Step();
    // The app address opens within the tap. The web page is only a fallback that waits to see
    // whether the game loses the foreground.
    Tap(Widget(row));
    EXPECT_EQ(OpenedURLs(), (std::vector<std::string>{"holms-app://page"}));
    // The app opened: the game loses focus and pauses before the delay ends.
    Step(0.05);
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyPause(true);
    EXPECT_FALSE(Widget(row)->IsInteractable());
    // Ten frames of 0.05 seconds make half a second, well past the wait seen in the next test,
    // where the page opens between 0.14 and 0.18 seconds after the click. A fallback that was
    // still pending would show up here.
    Step(10, 0.05);
    EXPECT_EQ(OpenedURLs().size(), 1u) << "the web page is not opened behind the app";
    // Resuming alone doesn't release the button. It stays disabled through the next frame and
    // comes back on the second, and the static record of the pressed button is then empty.
    engine::Application::NotifyPause(false);
    engine::Application::NotifyFocus(true);
    EXPECT_FALSE(Widget(row)->IsInteractable());
    Step();
    EXPECT_FALSE(Widget(row)->IsInteractable()) << "one frame after the return";
    Step();
    EXPECT_TRUE(Widget(row)->IsInteractable()) << "two frames after the return";
    EXPECT_EQ(AddOptionsLinkButton::lastPressedButtonBeforePause.Get(), nullptr);
}

TEST_F(ButtonRowsTest, WithNoAppForTheAddressTwoQuickClicksOpenTheWebPageOnceAfterTheSecond)
{
    AddOptionsLinkButton* row = MakeAppLink();
    Step();
    Tap(Widget(row));
    // Five frames of 0.02 seconds are 0.1 seconds, too short for the first click's fallback to
    // run.
    Step(5, 0.02);
    Tap(Widget(row));
    EXPECT_EQ(OpenedURLs(), (std::vector<std::string>{"holms-app://page", "holms-app://page"}));
    // Seven frames after the second click are twelve after the first, or 0.24 seconds. A wait
    // still counted from the first click would have opened the page by now, so the second click
    // must have started it afresh.
    Step(7, 0.02);
    EXPECT_EQ(OpenedURLs().size(), 2u) << "seven frames after the second click";
    // Nine frames after the second click, 0.18 seconds, the page is open.
    Step(2, 0.02);
    EXPECT_EQ(OpenedURLs(), (std::vector<std::string>{"holms-app://page", "holms-app://page",
                                                      "https://example.org/holms"}));
    // A further 20 frames show that the two clicks share one fallback and no second page follows.
    Step(20, 0.02);
    EXPECT_EQ(OpenedURLs().size(), 3u);
}

TEST_F(ButtonRowsTest, LinkRowsWithoutAnAppAddressOpenTheWebPageAndWithoutAPageCannotBePressed)
{
    auto* direct = MakeRow<AddOptionsLinkButton>(
        "Rows/Button", [](AddOptionsLinkButton& made) { made.link = "https://example.org/direct"; });
    auto* empty = MakeRow<AddOptionsLinkButton>();
    Step();
    EXPECT_TRUE(Widget(direct)->IsInteractable());
    EXPECT_FALSE(Widget(empty)->IsInteractable());
    // With no app address there is nothing to wait for: the page opens within the tap, no frame is
    // run, and no call is left queued.
    Tap(Widget(direct));
    Tap(Widget(empty));
    EXPECT_EQ(OpenedURLs(), (std::vector<std::string>{"https://example.org/direct"}));
    EXPECT_FALSE(direct->HasQueuedCall());
}

TEST_F(ButtonRowsTest, APortraitShyLinkRowHidesWhileTheDeviceIsUpright)
{
    auto* row = MakeRow<AddOptionsLinkButton>("Rows/Button",
                                              [](AddOptionsLinkButton& made)
                                              {
                                                  made.link = "https://example.org/holms";
                                                  made.disableInPortrait = true;
                                              });
    Step();
    EXPECT_TRUE(Shown(row));
    // Taller than wide counts as upright. The row notices the change in the next frame, so a Step
    // stands between each new size and its check.
    engine::Screen::SetResolution(1080, 1920);
    Step();
    EXPECT_FALSE(Shown(row));
    engine::Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_TRUE(Shown(row));
}

TEST_F(ButtonRowsTest, LinkRowsShowTheirSubtitleAndTheLocalisedOneChangesItsPictureWithTheLanguage)
{
    engine::Sprite* english = engine::Resources::CreateInstance<engine::Sprite>();
    engine::Sprite* french = engine::Resources::CreateInstance<engine::Sprite>();
    auto* row = MakeRow<holms::AddOptionsLinkButtonLocalised>(
        "Rows/Subtitle",
        [&](holms::AddOptionsLinkButtonLocalised& made)
        {
            made.link = "https://example.org/holms";
            made.subTitle = holms::LocalisedString("GREETING");
            made.localisedImage.sprites = {{GameLanguage::English, engine::Ref<engine::Sprite>(english)},
                                           {GameLanguage::French, engine::Ref<engine::Sprite>(french)}};
        });
    Step();
    // The row holds its button by a more general type. The cast succeeds because "Rows/Subtitle"
    // carries a MenuButtonSubtitle, and the assertion guards the reads that follow.
    auto* made = dynamic_cast<holms::MenuButtonSubtitle*>(row->button.Get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sublabel->localisedString().Key(), "GREETING");
    EXPECT_EQ(made->icon->GetSprite(), english);
    // The picture changes within the language switch, with no frame in between.
    ASSERT_TRUE(holms::Localisation::SetLanguage(GameLanguage::French));
    EXPECT_EQ(made->icon->GetSprite(), french);
}

struct PriorityCase
{
    engine::RuntimePlatform platform;
    bool hideOneOnAndroid;
    int width;
    int height;
    // One entry for each prioritised link, in order of priority; the separate store link is
    // checked on its own.
    std::vector<bool> shown;
};

class LinkPriorityTest : public ButtonRowsTest, public testing::WithParamInterface<PriorityCase>
{
};

TEST_P(LinkPriorityTest, ShowsAsManyLinksAsTheOrientationAllows)
{
    const PriorityCase& c = GetParam();
    // Platform and screen size are set before the rows and the panel exist, so everything starts
    // under the conditions of the case.
    engine::Application::SetPlatform(c.platform);
    engine::Screen::SetResolution(c.width, c.height);
    engine::GameObject* panelObject = engine::GameObject::Create("Links");
    auto* group = panelObject->AddComponent<engine::CanvasGroup>();
    auto* panel = panelObject->AddComponent<holms::CanvasGroupShowHideAnimator>();
    panel->canvas.Reset(group);
    std::vector<AddOptionsLinkButton*> links;
    for (const char* address : {"https://a.example", "https://b.example", "https://c.example"})
        links.push_back(MakeRow<AddOptionsLinkButton>(
            "Rows/Button", [address](AddOptionsLinkButton& made) { made.link = address; }));
    auto* priority = panelObject->AddComponent<holms::UIOptionsLinkButtonPriority>();
    priority->canvasParent.Reset(panel);
    // The order of this list is the priority: where only two links fit, the first two stay and the
    // third is hidden.
    for (AddOptionsLinkButton* link : links)
        priority->options.push_back({engine::Ref<AddOptionsLinkButton>(link), {}});
    // A fourth link, not among the prioritised ones, that Android may be told never to show.
    auto* store = MakeRow<AddOptionsLinkButton>(
        "Rows/Button", [](AddOptionsLinkButton& made) { made.link = "https://store.example"; });
    if (c.hideOneOnAndroid)
        priority->hideOnAndroid.emplace_back(store);
    Step();
    // The selection is read after the panel has shown, and the frame before it has let the
    // priority component start.
    panel->Show();
    std::vector<bool> shown;
    for (AddOptionsLinkButton* link : links)
        shown.push_back(Shown(link));
    EXPECT_EQ(shown, c.shown);
    // Plain negation is enough here, since the flag is set only in cases that run as Android.
    EXPECT_EQ(Shown(store), !c.hideOneOnAndroid);
}

// On the desktop player landscape has room for two of the three links and portrait for all of
// them. On Android the three are shown either way, and only the store link is hidden.
INSTANTIATE_TEST_SUITE_P(
    Orientation, LinkPriorityTest,
    testing::Values(
        PriorityCase{engine::RuntimePlatform::LinuxPlayer, false, 1920, 1080, {true, true, false}},
        PriorityCase{engine::RuntimePlatform::LinuxPlayer, false, 1080, 1920, {true, true, true}},
        PriorityCase{engine::RuntimePlatform::Android, true, 1920, 1080, {true, true, true}},
        PriorityCase{engine::RuntimePlatform::Android, true, 1080, 1920, {true, true, true}}));

}  // namespace
