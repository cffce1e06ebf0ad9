/*
 * A test fixture that registers the game's types, turns play mode on and holds the source tree's
 * content folder open for the length of a test.
 */
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "flow/GameStateManager.h"
#include "flow/LevelSequenceList.h"
#include "flow/SceneLoaderManager.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class RoadLevel : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    }
    void TearDown() override
    {
        // Released before the base teardown, the reverse of the order in SetUp.
        content.reset();
        EngineTest::TearDown();
    }
    // Optional so that the scope opens in SetUp, not when the fixture is constructed.
    std::optional<engine::ContentFolder::Scope> content;
};

}  // namespace
}  // namespace holms
