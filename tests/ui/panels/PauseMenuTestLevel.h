/*
 * Assembles a level that can be paused and gives derived tests readings of its state.
 * StartPausableLevel must be called by the test itself, since no SetUp here does it; it builds the
 * scene, runs one frame, enters the Holm and then starts to record pause events. What happened is
 * read from the input block, the camera priority and the list of heard events. The scene pointers
 * are null until that call.
 */
#pragma once

// A pausable level for frame-stepped pause menu tests: the input level of the input tests, the game
// state in a Holm, a camera director, and a pause menu with its three panels and three buttons.

#include <string>
#include <vector>

#include "camera/director/CameraController.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/GameStateManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/HolmData.h"
#include "flow/menus/PauseMenu.h"
#include "tests/input/InputTestLevel.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/ShowHideCanvasManager.h"

namespace uitest
{
/// What the loading screen logs, with no level catalogue, when asked for the start scene or the map.
inline constexpr const char* kStartRequested =
    "No level catalogue is registered: the intro scene is unknown and nothing is loaded";
inline constexpr const char* kOverworldRequested =
    "No level catalogue is registered: the overworld map is unknown and nothing is loaded";

class PauseMenuLevelTest : public inputtest::InputLevelTest
{
protected:
    void TearDown() override
    {
        // The handlers capture this fixture, so they are dropped before the level is taken down;
        // events raised during the base clean-up no longer reach heard.
        listeners.clear();
        InputLevelTest::TearDown();
    }

    /// The level, the game state in a Holm and the closed menu, after their first frames.
    void StartPausableLevel()
    {
        StartLevel();
        // The game state and the director exist before the menu is built, so the menu's first
        // frame finds both.
        engine::GameObject::Create("GameState")->AddComponent<holms::GameStateManager>();
        director = engine::GameObject::Create("Director")->AddComponent<holms::CameraController>();
        holm = engine::Resources::CreateInstance<holms::HolmData>();
        holm->holmName = "Test";
        BuildMenu();
        // The new components get a frame before the Holm is announced; raised earlier, the event
        // could miss those that subscribe when they start.
        Step(1, 0.02);
        EnterHolm();
        // Subscribed last, so heard is still empty when the set-up ends.
        listeners.push_back(holms::PauseMenu::OnGamePaused.Subscribe([this] { heard.push_back("paused"); }));
        listeners.push_back(
            holms::PauseMenu::OnGameUnpaused.Subscribe([this] { heard.push_back("unpaused"); }));
    }

    void EnterHolm()
    {
        // Raises the loaded event directly, with no scene loading. The Holm must already have been
        // created; a test may call this again to enter anew.
        holms::HolmConstellation::OnLoadedNewHolm.Raise(holm, holms::HolmConstellation::LoadState::Direct);
    }

    holms::CanvasGroupShowHideAnimator* MakePanel(const char* name, engine::Transform* parent)
    {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* group = object->AddComponent<engine::CanvasGroup>();
        auto* panel = object->AddComponent<holms::CanvasGroupShowHideAnimator>();
        // The panel isn't registered with the manager here; BuildMenu assigns the complete list
        // once all three exist.
        panel->canvas = group;
        return panel;
    }

    engine::Button* MakeButton(const char* name, engine::Transform* parent)
    {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::Button>();
    }

    void BuildMenu()
    {
        engine::GameObject* root = engine::GameObject::Create("PauseMenu");
        menu = root->AddComponent<holms::PauseMenu>();
        // The root has a canvas group for the menu as a whole, apart from those of the three
        // panels below it.
        menu->canvas = root->AddComponent<engine::CanvasGroup>();
        engine::GameObject* panels = engine::GameObject::Create("Panels", root->GetTransform());
        manager = panels->AddComponent<holms::ShowHideCanvasManager>();
        mainMenu = MakePanel("Main", panels->GetTransform());
        optionsMenu = MakePanel("Options", panels->GetTransform());
        shareMenu = MakePanel("Share", panels->GetTransform());
        // The manager and the menu must know the same three panels: the menu picks one by its
        // role, and the manager switches between those on this list.
        manager->canvasGroups = {mainMenu, optionsMenu, shareMenu};
        menu->canvasManager = manager;
        menu->mainMenu = mainMenu;
        menu->optionsMenu = optionsMenu;
        menu->captureShareMenu = shareMenu;
        continueButton = MakeButton("Continue", mainMenu->GetTransform());
        optionsButton = MakeButton("OptionsButton", mainMenu->GetTransform());
        exitButton = MakeButton("Exit", mainMenu->GetTransform());
        // The buttons are just handed over; no click handler is attached here.
        menu->continueButton = continueButton;
        menu->optionsButton = optionsButton;
        menu->exitButton = exitButton;
    }

    bool Blocked() const
    {
        // Masking leaves the MENU reason alone, so the answer stays the same when input is blocked
        // for other reasons too.
        return (input->GetBlocked() & holms::InputManager::BlockReason::MENU) ==
               holms::InputManager::BlockReason::MENU;
    }
    // Reads the priority entry of the pause layer, so the director must have been created.
    float PauseWeight() const { return director->priorities[holms::CameraPriorityLayer::Pause]; }

    holms::CameraController* director = nullptr;
    holms::HolmData* holm = nullptr;
    holms::PauseMenu* menu = nullptr;
    holms::ShowHideCanvasManager* manager = nullptr;
    holms::CanvasGroupShowHideAnimator* mainMenu = nullptr;
    holms::CanvasGroupShowHideAnimator* optionsMenu = nullptr;
    holms::CanvasGroupShowHideAnimator* shareMenu = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* optionsButton = nullptr;
    engine::Button* exitButton = nullptr;
    // Events in the order they came: one pause and resume gives "paused", "unpaused".
    std::vector<std::string> heard;
    // Holds the subscriptions; clearing the list in TearDown ends them.
    std::vector<engine::Subscription> listeners;
};

}  // namespace uitest
