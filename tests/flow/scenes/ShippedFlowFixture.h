#pragma once

// A test world on the shipped content: the game's types registered, the content folder in place, the
// level catalogue loaded and initialised, and a game state manager that knows it. For tests that open
// the shipped scenes through the loading screen.

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "flow/GameStateManager.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/support/EngineTest.h"

class ShippedFlowTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        catalogue = engine::Resources::Load<holms::LevelSequenceList>("Catalogue/LevelSequenceList");
        ASSERT_NE(catalogue, nullptr);
        catalogue->Init();
        state = engine::GameObject::Create("GameState")->AddComponent<holms::GameStateManager>();
        state->levelSequenceList = catalogue;
        Step();
    }

    void TearDown() override
    {
        content.reset();
        EngineTest::TearDown();
    }

    /// Frames until the loading screen has finished, at most 600.
    void RunLoad()
    {
        for (int frame = 0; frame < 600 && holms::GameLoadingScreen::IsLoading(); ++frame)
            Step();
        ASSERT_FALSE(holms::GameLoadingScreen::IsLoading());
    }

    std::optional<engine::ContentFolder::Scope> content;
    holms::LevelSequenceList* catalogue = nullptr;
    holms::GameStateManager* state = nullptr;
};
