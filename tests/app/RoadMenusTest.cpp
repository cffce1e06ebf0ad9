// The road's pause menu as `holms` plays it: opened in every level, the options' language row choosing
// French, the road's texts in the chosen language from then on and in the next run, the menu's named
// colours following the level's lighting, and the idle pause counting down to the start menu.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/menus/PauseMenu.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "stagetime/StageTimeManager.h"
#include "tests/app/RoadInPlay.h"

namespace holms::test
{
namespace
{
/// The texts of the active text widgets below the object, by their objects' names ("Continue/Label").
std::set<std::string> TextsBelow(const engine::GameObject* root)
{
    std::set<std::string> texts;
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>(false))
    {
        const engine::Transform* parent = text->GetGameObject()->GetTransform()->GetParent();
        if (text->GetGameObject()->GetTransform()->IsChildOf(root->GetTransform()) &&
            !text->GetText().empty())
            texts.insert((parent ? parent->GetGameObject()->GetName() + "/" : std::string()) +
                         text->GetGameObject()->GetName() + ": " + text->GetText());
    }
    return texts;
}

TEST(RoadMenusTest, EveryLevelOpensItsPauseMenuWhereTheClockWaitsAndTheFirstChoosesFrench)
{
    RoadInPlay road("pause");
    // What the open menu's main panel said, by level, and whether the level's clock held while it was open.
    std::vector<std::set<std::string>> shown;
    bool clockHeld = true;
    float clockWhenOpened = -1.0f;
    int framesOpen = 0;
    const app::RunReport report = road.Play(
        [&](int)
        {
            PauseMenu* menu = OpenPauseMenu();
            if (!menu)
            {
                clockWhenOpened = -1.0f;
                return;
            }
            ++framesOpen;
            const float clock = StageTimeManager::GetTime(TimeType::StageTime);
            if (clockWhenOpened < 0.0f)
            {
                clockWhenOpened = clock;
                shown.emplace_back();
            }
            clockHeld = clockHeld && clock == clockWhenOpened;
            if (menu->mainMenu && menu->mainMenu->IsShowing())
                shown.back().merge(TextsBelow(menu->mainMenu->GetGameObject()));
        });
    ExpectEventsInOrder(report,
                        {"level loaded: RoadA", "intro finished", "pause menu opened", "language: French",
                         "pause menu closed", "beacon lit", "level loaded: RoadB", "intro finished",
                         "pause menu opened", "pause menu closed", "beacon lit", "game state State_Snapshot",
                         "pause menu opened", "pause menu closed", "interaction used: Odile used Memory"});
    EXPECT_TRUE(clockHeld) << "the level's clock waits while the menu is open";
    EXPECT_GT(framesOpen, 150);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (std::set<std::string>{"Main/Title: Paused", "Continue/Label: Continue",
                                               "Options/Label: Options", "Exit/Label: Exit Holm"}));
    EXPECT_EQ(shown[1], (std::set<std::string>{"Main/Title: Pause", "Continue/Label: Continuer",
                                               "Options/Label: Options", "Exit/Label: Quitter le Holm"}));
    // The snapshot's own menu opens on its photo panel.
    EXPECT_TRUE(shown[2].empty());
    EXPECT_EQ(engine::PreferenceStore(road.dataDir()).GetString("SELECTED_LOCALISATION"), "fr")
        << "the language row keeps the player's choice";
}

TEST(RoadMenusTest, TheMenuTitleTakesTheLevelLightingsNamedColour)
{
    RoadInPlay road("menu-colour");
    int checked = 0;
    road.Play(
        [&checked](int)
        {
            const PauseMenu* menu = OpenPauseMenu();
            const SceneLightingController* lighting = SceneLightingController::instance();
            if (!menu || !lighting || !lighting->settings() || !menu->mainMenu ||
                !menu->mainMenu->IsShowing())
                return;
            for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>(false))
            {
                if (text->GetGameObject()->GetName() != "Title" ||
                    !text->GetGameObject()->GetTransform()->IsChildOf(menu->GetTransform()))
                    continue;
                const engine::Color wanted = lighting->settings()->GetNamedColour("MenuText");
                EXPECT_NEAR(text->color.r, wanted.r, 1e-5f);
                EXPECT_NEAR(text->color.g, wanted.g, 1e-5f);
                EXPECT_NEAR(text->color.b, wanted.b, 1e-5f);
                EXPECT_LT(wanted.b, 0.99f) << "a tinted colour, not the white fallback";
                ++checked;
            }
        },
        nullptr, 1953);
    EXPECT_GT(checked, 20);
}

TEST(RoadMenusTest, TheRoadsTextsAreFrenchOnceChosenAndANewRunStartsInFrench)
{
    RoadInPlay road("french");
    // Every text shown from the first frame after the language changed to the end of the road.
    std::set<std::string> shownAfter;
    bool french = false;
    // The language row's flag, each time it changes while the row shows.
    std::vector<std::string> flags;
    const app::RunReport first = road.Play(
        [&](int)
        {
            if (const auto* flag = FindOn<engine::Image>("Flag");
                flag && flag->GetGameObject()->GetActiveInHierarchy())
            {
                const std::string shown = flag->GetSprite() ? flag->GetSprite()->GetName() : "none";
                if (flags.empty() || flags.back() != shown)
                    flags.push_back(shown);
            }
            if (!french)
            {
                const std::vector<engine::Text*> texts = engine::FindObjectsOfType<engine::Text>(false);
                french = std::any_of(texts.begin(), texts.end(),
                                     [](const engine::Text* text) { return text->GetText() == "Langue"; });
                return;
            }
            for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>(false))
                if (!text->GetText().empty())
                    shownAfter.insert(text->GetText());
        });
    ASSERT_TRUE(french) << "the options' language row is labelled in French once French is chosen";
    // The rest of the first level's menu, the second level's, and the credits.
    for (const char* text :
         {"Pause", "Continuer", "Options", "Quitter le Holm", "L'équipe", "Merci d'avoir joué"})
        EXPECT_TRUE(shownAfter.contains(text)) << text;
    for (const char* english :
         {"Paused", "Continue", "Exit Holm", "The team", "Design", "Thank you for playing"})
        EXPECT_FALSE(shownAfter.contains(english)) << english;
    EXPECT_EQ(flags, (std::vector<std::string>{"English", "French"}))
        << "the row's flag follows the language";

    // The next run reads the stored choice before the first scene.
    const app::RunReport second = road.Play({}, nullptr, 300);
    ExpectEventsInOrder(second, {"language: French", "scene loaded: Globals"});
    EXPECT_TRUE(std::none_of(second.events.begin(), second.events.end(),
                             [](const std::string& event)
                             { return event.find("language: English") != std::string::npos; }));
}

TEST(RoadMenusTest, LeftIdleInALevelThePauseMenuOpensCountsDownAndReturnsToTheStartMenu)
{
    // Into RoadA's first act, then the stick let go: three minutes without input, then the countdown's thirty
    // seconds.
    const nlohmann::json script =
        RoadScriptUntil(624, {{{"frame", 604}, {"axis", "pad:LeftStickX"}, {"value", 0.0}}});
    RoadInPlay road("idle");
    std::vector<std::string> labels;
    int openedAt = -1;
    const app::RunReport report = road.Play(
        [&](int frame)
        {
            const PauseMenu* menu = OpenPauseMenu();
            if (!menu)
                return;
            if (openedAt < 0)
                openedAt = frame;
            for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>(false))
                if (text->GetGameObject()->GetTransform()->GetParent()->GetGameObject()->GetName() ==
                        "Exit" &&
                    (labels.empty() || labels.back() != text->GetText()))
                    labels.push_back(text->GetText());
        },
        script, 604 + 60 * (180 + 30) + 240);
    // Idle from the frame the stick was let go (the level's first act had begun): the menu opens three
    // minutes later.
    EXPECT_NEAR(openedAt, 604 + 60 * 180, 3);
    ExpectEventsInOrder(
        report, {"level loaded: RoadA", "intro finished", "pause menu opened", "game state State_Loading",
                 "scene loaded: Intro_Road", "game state State_Menu"});
    // The menu opens on the exit label, then counts; the label stops at zero while the start menu loads.
    ASSERT_GE(labels.size(), 32u) << "the label counts the seconds down";
    EXPECT_EQ(labels[0], "Exit Holm");
    EXPECT_EQ(labels[1], "Returning to the start in 30");
    EXPECT_EQ(labels.back(), "Returning to the start in 0");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Returning to the start in 15"), labels.end());
}

}  // namespace
}  // namespace holms::test
