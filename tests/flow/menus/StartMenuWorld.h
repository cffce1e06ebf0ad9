#pragma once

// A test world for the start menus: the loading world's catalogue and scenes, a save held in memory,
// the game state, the mapped input with a pad and the UI's event system kept across loads, and an
// intro scene file holding the start menu as the content builds it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/InputMapping.h"
#include "engine/input/StandardElements.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameStateManager.h"
#include "flow/Progression.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/menus/IntroTriggerStartMenu.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "input/MappedInput.h"
#include "input/MappedStandaloneInputModule.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "tests/flow/SaveTestSupport.h"
#include "tests/flow/scenes/LoadingTestWorld.h"

// The intro: its animation root with the start-menu hook, the panel group with the start menu's own
// panel (start and new-game buttons, the start button's label) and the title menu.
inline constexpr const char* kIntroScene = R"({"objects": [{"name": "IntroRoot",
  "components": [{"type": "IntroTriggerStartMenu"}],
  "children": [{"name": "Menus", "components": [
      {"type": "ShowHideCanvasManager", "id": 10, "fields": {"canvasGroups": [11, 12]}}],
    "children": [
      {"name": "StartMenu", "components": [
          {"type": "CanvasGroup", "id": 20},
          {"type": "CanvasGroupShowHideAnimator", "id": 11, "fields": {"canvas": 20}},
          {"type": "IntroStartMenu", "fields": {
              "startButton": 30, "newGameButton": 31, "canvasManager": 10, "titleMenuPanel": 12,
              "startButtonText": 33, "startStringNewGame": {"key": "START_NEW_GAME"},
              "startStringContinue": {"key": "START_CONTINUE"},
              "startStringLoadingSave": {"key": "START_LOADING"}, "triggerContinueAnimation": 77, "skipButton": 40}}],
        "children": [
          {"name": "StartButton", "components": [{"type": "Button", "id": 30}, {"type": "Text", "id": 32},
              {"type": "LocalisedUIText", "id": 33, "fields": {"text": 32}}]},
          {"name": "NewGameButton", "components": [{"type": "Button", "id": 31}]}]},
      {"name": "SkipButton", "components": [{"type": "PressAndHoldButton", "id": 40}]},
      {"name": "Title", "components": [
          {"type": "CanvasGroup", "id": 21},
          {"type": "CanvasGroupShowHideAnimator", "id": 12, "fields": {"canvas": 21}}]}]}]}]})";

/// A save with the first level completed and played last.
inline constexpr const char* kSaveWithProgress =
    R"({"gameProgression":{"highestLevelCompleted":1010,"highestLevelDiscovered":1020,"lastLevelPlayed":1010}})";

class StartMenuWorld : public LoadingTestWorld
{
protected:
    void SetUp() override
    {
        LoadingTestWorld::SetUp();
        holms::app::RegisterGameTypes();
        WriteResource("GlobalGameSettings.asset.json", R"({"type": "GlobalGameSettings", "fields": {}})");
        WriteScene("Intro", kIntroScene);
        UseSave("");
    }

    /// The save the next loaded data reads.
    void UseSave(std::string stored)
    {
        holms::Progression::SetSaveHandlerFactory(
            [this, stored]
            {
                auto handler = std::make_unique<savetest::MemorySaveHandler>(saveLog, stored);
                return handler;
            });
    }

    /// The objects that outlive scene loads, then the intro scene through the loading screen.
    void OpenIntro()
    {
        Keep("GameState")->AddComponent<holms::GameStateManager>();
        mapped = Keep("MappedInput")->AddComponent<holms::MappedInput>();
        input = Keep("Input")->AddComponent<holms::HolmInputManager>();
        auto* driver = Keep("Driver")->AddComponent<holms::ModalBehaviourManager>();
        driver->playModeBehaviours_serialized = {engine::Ref<engine::Component>(input)};
        driver->OnAfterDeserialize();
        engine::GameObject* ui = Keep("EventSystem");
        ui->AddComponent<engine::EventSystem>();
        ui->AddComponent<holms::MappedStandaloneInputModule>();
        pad = engine::InputMapping::AddJoystick({"Xbox One Controller"});
        Step();
        holms::GameLoadingScreen::LoadStartScene();
        RunLoad();
        Step();
        auto menus = engine::FindObjectsOfType<holms::IntroStartMenu>();
        ASSERT_EQ(menus.size(), 1u);
        menu = menus.front();
        auto hooks = engine::FindObjectsOfType<holms::IntroTriggerStartMenu>();
        ASSERT_EQ(hooks.size(), 1u);
        hook = hooks.front();
        // The intro's animator is the engine's; the scene file leaves it to the test.
        animator = hook->GetGameObject()->AddComponent<engine::Animator>();
        menu->mainAnimator = animator;
    }

    /// The intro reaches its menu frame and the menu has faded in (0.33 s).
    void ShowMenu()
    {
        hook->TriggerStartMenu();
        Step(30, 0.02);
    }

    /// Down in one frame, up again for the next.
    void Tap(engine::PadElement element)
    {
        pad->SetButtonValue(static_cast<int>(element), true);
        Step(1, 0.02);
        pad->SetButtonValue(static_cast<int>(element), false);
        Step(1, 0.02);
    }

    std::string Label() const { return menu->startButtonText->localisedString().Key(); }
    engine::GameObject* Selected() const
    {
        return engine::EventSystem::current()->GetCurrentSelectedGameObject();
    }
    static bool IsOpen(const std::string& scene)
    {
        const std::vector<std::string> open = OpenScenes();
        return std::find(open.begin(), open.end(), scene) != open.end();
    }
    static holms::GameStateManager::State State() { return holms::GameStateManager::state(); }

    savetest::HandlerLog saveLog;
    holms::MappedInput* mapped = nullptr;
    holms::HolmInputManager* input = nullptr;
    engine::Controller* pad = nullptr;
    holms::IntroStartMenu* menu = nullptr;
    holms::IntroTriggerStartMenu* hook = nullptr;
    engine::Animator* animator = nullptr;

private:
    engine::GameObject* Keep(const char* name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        engine::Object::DontDestroyOnLoad(object);
        return object;
    }
};
