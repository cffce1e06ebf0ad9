#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentWriter.h"
#include "engine/core/SceneManager.h"
#include "tests/app/DemoLevelBuilder.h"
#include "tests/app/JumperLevelBuilder.h"
#include "tests/app/LanternLevelBuilder.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
namespace fs = std::filesystem;

fs::path ShippedContent()
{
    return fs::path(HOLMS_SOURCE_DIR) / "content";
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoLevel : public EngineTest
{
};

// A shipped level file is what its builder writes: its network records were made by the network
// builder, not typed in. HOLMS_WRITE_DEMO_LEVEL=1 writes the files afresh.
void ExpectShippedSceneIsBuilt(const std::string& sceneName, void (*build)())
{
    app::RegisterGameTypes();
    engine::ContentFolder::Scope content(ShippedContent());
    build();
    const std::string written = engine::ContentWriter::ToText(
        engine::ContentWriter::WriteScene(engine::SceneManager::GetActiveScene()));
    const fs::path file = ShippedContent() / "scenes" / (sceneName + ".scene.json");
    if (const char* write = std::getenv("HOLMS_WRITE_DEMO_LEVEL"); write && std::string(write) == "1")
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << written;
        GTEST_SKIP() << "wrote " << file;
    }
    EXPECT_EQ(ReadText(file), written);
}

TEST_F(DemoLevel, ShippedSceneIsTheAuthoredLevel)
{
    ExpectShippedSceneIsBuilt("Holm_Demo", &test::BuildDemoLevel);
}

TEST_F(DemoLevel, ShippedLanternLevelIsTheAuthoredLevel)
{
    ExpectShippedSceneIsBuilt("Holm_Lantern", &test::BuildLanternLevel);
}

TEST_F(DemoLevel, ShippedJumperLevelIsTheAuthoredLevel)
{
    ExpectShippedSceneIsBuilt("Holm_Jumper", &test::BuildJumperLevel);
}

}  // namespace
}  // namespace holms
