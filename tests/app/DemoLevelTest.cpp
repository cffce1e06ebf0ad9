/*
 * Builds each level in code, turns it into text and compares that with the scene file in the
 * content folder, so a shipped level cannot drift from its builder. The same path regenerates the
 * files: in writing mode the text replaces the file and the test reports itself as skipped. The
 * physics level first handles its recordings, meshes and wave texture this way, then builds its
 * scene from the same recording.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentWriter.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundation/game/MeshData.h"
#include "stagetime/physics/MultiRecordedStageTimePhysicsData.h"
#include "tests/app/DemoLevelBuilder.h"
#include "tests/app/JumperLevelBuilder.h"
#include "tests/app/LanternLevelBuilder.h"
#include "tests/app/PhysicsLevelBuilder.h"
#include "tests/app/PlaygroundLevelBuilder.h"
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

// Binary mode keeps line endings as stored, so the comparison is byte for byte. A file that cannot
// be opened reads as empty text, which then differs from whatever the builder wrote.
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

// Just the exact value 1 turns writing on. An unset variable gives a null pointer, which has to be
// ruled out before a string is made from it.
bool WritingLevels()
{
    const char* write = std::getenv("HOLMS_WRITE_DEMO_LEVEL");
    return write && std::string(write) == "1";
}

// Writes the file afresh when the levels are being written; otherwise expects it to hold the text.
void WriteOrExpect(const fs::path& file, const std::string& written)
{
    if (WritingLevels())
    {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read straight after.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << written;
        return;
    }
    EXPECT_EQ(ReadText(file), written) << file;
}

// A shipped level file is what its builder writes: its network records were made by the network
// builder, not typed in. HOLMS_WRITE_DEMO_LEVEL=1 writes the files afresh.
void ExpectShippedSceneIsBuilt(const std::string& sceneName, const std::function<void()>& build)
{
    app::RegisterGameTypes();
    // Has to be in place before the build, because builders load assets from the content folder,
    // such as the demo level's prop movement data.
    engine::ContentFolder::Scope content(ShippedContent());
    build();
    // The whole active scene is written, so an object left in it by anything but the builder would
    // show up as a difference.
    const std::string written = engine::ContentWriter::ToText(
        engine::ContentWriter::WriteScene(engine::SceneManager::GetActiveScene()));
    const fs::path file = ShippedContent() / "scenes" / (sceneName + ".scene.json");
    WriteOrExpect(file, written);
    // The skip returns from this helper only, not from the test that called it, so the call stays
    // the last statement of each test.
    if (WritingLevels())
        GTEST_SKIP() << "wrote " << file;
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

TEST_F(DemoLevel, ShippedPlaygroundLevelIsTheAuthoredLevel)
{
    ExpectShippedSceneIsBuilt("Holm_Playground", &test::BuildPlaygroundLevel);
}

// The physics level's recordings are simulated afresh and must come out as shipped, pose for pose.
TEST_F(DemoLevel, ShippedPhysicsLevelIsTheAuthoredLevelWithItsRecordings)
{
    app::RegisterGameTypes();
    // Lives outside the block below because the scene build at the end still needs it.
    test::PhysicsLevelRecording recording;
    {
        // This scope closes with the block, before ExpectShippedSceneIsBuilt opens its own.
        engine::ContentFolder::Scope content(ShippedContent());
        recording = test::RecordPhysicsLevel();
        // Pointers avoid copying the lists and let the loop recognise the flag by address: only
        // FlagWave becomes looped and ping-pong.
        const std::pair<const char*, const std::vector<MultiRecordedStageTimePhysicsData::QuantTxList>*>
            recordings[] = {{"CrateFall", &recording.crates},
                            {"BarrelFall", &recording.barrel},
                            {"FlagWave", &recording.flag}};
        for (const auto& [name, lists] : recordings)
        {
            auto* asset = engine::Resources::CreateInstance<MultiRecordedStageTimePhysicsData>();
            asset->step = recording.step;
            asset->transformHistories = *lists;
            asset->UpdateDuration();
            // The flag waves to and fro for as long as the level runs.
            asset->looped = asset->pingPong = lists == &recording.flag;
            WriteOrExpect(ShippedContent() / "resources" / "Physics" / (std::string(name) + ".asset.json"),
                          engine::ContentWriter::ToText(engine::ContentWriter::WriteDataAsset(*asset)));
        }
        // The flag's live cloth mesh, and the played-back mesh stored from it.
        auto* cloth = engine::Resources::CreateInstance<engine::Mesh>();
        test::MakeFlagCloth(recording, *cloth);
        WriteOrExpect(ShippedContent() / "resources" / "Physics" / "FlagCloth.asset.json",
                      engine::ContentWriter::ToText(engine::ContentWriter::WriteDataAsset(*cloth)));
        auto* mesh = engine::Resources::CreateInstance<MeshData>();
        // Both files take their geometry from the one cloth, so the triangle indices fit the
        // vertices in each.
        mesh->vertices = cloth->vertices;
        mesh->normals = cloth->normals;
        mesh->triangles = cloth->triangles;
        WriteOrExpect(ShippedContent() / "resources" / "Physics" / "FlagMesh.asset.json",
                      engine::ContentWriter::ToText(engine::ContentWriter::WriteDataAsset(*mesh)));
        auto* waves = engine::Resources::CreateInstance<engine::Texture>();
        test::MakeOceanWaves(*waves);
        WriteOrExpect(ShippedContent() / "resources" / "Physics" / "OceanWaves.asset.json",
                      engine::ContentWriter::ToText(engine::ContentWriter::WriteDataAsset(*waves)));
    }
    // In writing mode the physics assets are already on disk when the builder runs. Capturing by
    // reference is enough, as the build is called before this test returns.
    ExpectShippedSceneIsBuilt("Holm_Physics", [&recording] { test::BuildPhysicsLevel(recording); });
}

}  // namespace
}  // namespace holms
