/*
 * Checks the start menu's two buttons, the way the credits end, and the on/off switch of a menu
 * spot. The menu and credits fixtures share one world with a save, a level catalogue and a loader,
 * while the spot tests need just the engine. A save or catalogue flag has to be in place before
 * the menu is built, because its first frame decides what is offered. A press then starts a load,
 * RunLoad carries it through, and one more Step comes before the test asks which scene is open.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "flow/levels/Credits.h"
#include "flow/menus/GameStartMenu.h"
#include "flow/menus/MenuHolmObject.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/LoadLevelFromAnimation.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "tests/flow/menus/StartMenuWorld.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::GameLoadingScreen;
using holms::GameStartMenu;

namespace
{
// Tests prepare the save or catalogue first and call BuildMenu themselves, which is why the menu
// is not built in SetUp.
class GameStartMenuTest : public StartMenuWorld
{
protected:
    /// The menu's two buttons and the event system, then its first frame.
    void BuildMenu()
    {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* root = engine::GameObject::Create("StartMenu");
        continueButton =
            engine::GameObject::Create("Continue", root->GetTransform())->AddComponent<engine::Button>();
        newGameButton =
            engine::GameObject::Create("NewGame", root->GetTransform())->AddComponent<engine::Button>();
        menu = root->AddComponent<GameStartMenu>();
        // The references are filled in before the Step below, so the menu's first frame already
        // finds both buttons and the intro level.
        menu->continueButton = continueButton;
        menu->newgameButton = newGameButton;
        menu->introScene = catalogue->intro;
        Step();
    }

    // Uses the current event system without a null check, so BuildMenu must have run.
    engine::GameObject* Selected() const
    {
        return engine::EventSystem::current()->GetCurrentSelectedGameObject();
    }

    // These stay null until BuildMenu has run.
    GameStartMenu* menu = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* newGameButton = nullptr;
};

}  // namespace

// No save is put in place here, which is the state of a player without progress.
TEST_F(GameStartMenuTest, BeforeTheIntroHasBeenPlayedOnlyNewGameIsOfferedAndItLoadsTheIntro)
{
    BuildMenu();
    EXPECT_FALSE(continueButton->IsInteractable());
    EXPECT_EQ(Selected(), newGameButton->GetGameObject());
    // Press reports whether the click was taken, and a button that is not interactable refuses it.
    EXPECT_FALSE(continueButton->Press());

    newGameButton->Press();
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    RunLoad();
    Step();
    EXPECT_TRUE(IsOpen("Intro"));
}

// The save goes in before the menu is built; a save stored afterwards would come too late for the
// first frame's choice of button.
TEST_F(GameStartMenuTest, WithTheFirstLevelCompleteContinueIsSelectedAndLoadsTheOverworld)
{
    UseSave(kSaveWithProgress);
    BuildMenu();
    EXPECT_TRUE(continueButton->IsInteractable());
    EXPECT_EQ(Selected(), continueButton->GetGameObject());

    continueButton->Press();
    EXPECT_TRUE(GameLoadingScreen::IsLoadingIntoOverworld());
    RunLoad();
    Step();
    EXPECT_TRUE(IsOpen("Overworld"));
}

// No save is stored, so the progress can come from the flag alone. Asking the player data as well
// as the button shows that the levels were really completed and not merely that Continue was
// switched on.
TEST_F(GameStartMenuTest, AllContentUnlockedCompletesEveryLevelFirst)
{
    catalogue->list->ALL_CONTENT_UNLOCKED = true;
    BuildMenu();
    EXPECT_TRUE(continueButton->IsInteractable());
    EXPECT_TRUE(holms::Progression::activePlayerData().HasProgress());
}

// The level is taken away after the menu is built, so the press itself has to cope with the null.
// The log capture starts after that too, and the single error it counts belongs to the press.
TEST_F(GameStartMenuTest, WithoutAnIntroLevelNewGameLogsAndLoadsNothing)
{
    BuildMenu();
    menu->introScene = nullptr;
    engine::test::LogCapture log;
    newGameButton->Press();
    EXPECT_FALSE(GameLoadingScreen::IsLoading());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
}

namespace
{
// Records what the credits announce: the start as a word, the stopping as the seconds passed with
// it. The canvas sits on the credits object itself and the loader on a child.
class CreditsTest : public StartMenuWorld
{
protected:
    void SetUp() override
    {
        StartMenuWorld::SetUp();
        holms::Credits::OnCreditsStarted.Add(owner(), [this] { heard.push_back("started"); });
        holms::Credits::OnCreditsStopping.Add(owner(),
                                              [this](float seconds) { stopping.push_back(seconds); });
        engine::GameObject* root = engine::GameObject::Create("Credits");
        credits = root->AddComponent<holms::Credits>();
        credits->canvas = root->AddComponent<engine::Canvas>();
        auto* loader = engine::GameObject::Create("Loader", root->GetTransform())
                           ->AddComponent<holms::LoadLevelFromAnimation>();
        // The loader leads to the map scene, which is why the last case of the table below expects
        // a load into the overworld.
        loader->sceneToLoad = catalogue->map->sceneRef;
        credits->levelLoad = loader;
        Step();
    }

    holms::Credits* credits = nullptr;
    std::vector<std::string> heard;
    std::vector<float> stopping;
};
}  // namespace

// The 120 steps last 2.4 s, well past the delay of about 1 s after which a hidden canvas would
// have started the load. The 4.5 given to CreditsStopping has to reach the listeners unchanged.
TEST_F(CreditsTest, TheRollIsAnnouncedAndAShownCanvasLetsTheAnimationFinishIt)
{
    credits->hackEndGameIfCanvasIsDisabled = true;
    credits->CreditsStarted();
    EXPECT_EQ(heard, std::vector<std::string>{"started"});
    Step(120, 0.02);
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "the canvas is on: the animation decides";

    credits->CreditsStopping(4.5f);
    EXPECT_EQ(stopping, std::vector<float>{4.5f});
}

// The delay is bracketed from both sides: 45 steps make 0.9 s, when no case may load yet, and 10
// more make 1.1 s, when the case with the hack on and the canvas off must.
TEST_F(CreditsTest, WithTheCanvasSwitchedOffTheCreditsMoveOnAfterTheirDelay)
{
    struct Case
    {
        const char* what;
        bool hack;
        bool canvasOn;
        bool loads;
    };
    // A new case that loads has to go at the end, since the loop stops after the first one.
    const Case cases[] = {
        {"no hack", false, false, false},
        {"canvas on", true, true, false},
        {"canvas off", true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        credits->hackEndGameIfCanvasIsDisabled = c.hack;
        credits->canvas->SetEnabled(c.canvasOn);
        // The cases share one credits object, so each call has to start the delay anew. The last
        // case checks its 0.9 s mark 3.1 s after the first case began, and a delay still counted
        // from there would already have loaded.
        credits->CreditsStarted();
        Step(45, 0.02);
        EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "0.9 s";
        Step(10, 0.02);
        EXPECT_EQ(GameLoadingScreen::IsLoading(), c.loads);
        if (c.loads)
        {
            EXPECT_TRUE(GameLoadingScreen::IsLoadingIntoOverworld());
            break;  // the load takes the credits away; it is the last case
        }
    }
}

namespace
{
// Adds nothing to the engine fixture; it gives the spot tests a suite name of their own.
class MenuHolmObjectTest : public EngineTest
{
};
}  // namespace

// Of the four calls two change the state: the first true matches the default, false is announced
// as "off", the second false is dropped, and the last true is announced as "on".
TEST_F(MenuHolmObjectTest, OnlyAChangeIsStoredAndAnnounced)
{
    holms::MenuHolmObject& object =
        *engine::GameObject::Create("Marker")->AddComponent<holms::MenuHolmObject>();
    std::vector<std::string> heard;
    auto on = object.OnActivated.Subscribe([&] { heard.push_back("on"); });
    auto off = object.OnDeactivated.Subscribe([&] { heard.push_back("off"); });
    EXPECT_TRUE(object.isActivated()) << "on by default";
    object.isActivated(true);
    EXPECT_TRUE(heard.empty());
    object.isActivated(false);
    object.isActivated(false);
    object.isActivated(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"}));
    EXPECT_TRUE(object.isActivated());
}

// The spot's line comes from its children when the content names none, and is lit only while the spot is on.
TEST_F(MenuHolmObjectTest, TheLineAmongItsChildrenIsLitWhileTheSpotIsOn)
{
    engine::GameObject* spot = engine::GameObject::Create("Spot");
    engine::GameObject* child = engine::GameObject::Create("Line");
    // The child is attached before the spot component is added, because the line is expected to be
    // found as soon as AddComponent returns, without a Step in between.
    child->GetTransform()->SetParent(spot->GetTransform());
    auto* line = child->AddComponent<holms::ScreenSpaceLines>();
    auto* object = spot->AddComponent<holms::MenuHolmObject>();
    ASSERT_EQ(object->lines.Get(), line);

    object->isActivated(false);
    EXPECT_EQ(line->lerpMaterialValue, 0.0f);
    // Switching writes 0 or 1, so 0.5 serves as a marker: had the repeated false written to the
    // line again, the marker would be gone.
    line->lerpMaterialValue = 0.5f;
    object->isActivated(false);
    EXPECT_EQ(line->lerpMaterialValue, 0.5f) << "the same value changes nothing";
    object->isActivated(true);
    EXPECT_EQ(line->lerpMaterialValue, 1.0f);

    // Without a child there is no line to find, and switching must get by with the empty
    // reference.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<holms::MenuHolmObject>();
    bare->isActivated(false);
    EXPECT_FALSE(bare->isActivated()) << "a spot without a line still switches";
}
