/*
 * Gives the fuzz targets silent logging, file output and a game world they can step.
 * CheckAndStartWorld leaves the engine's global state playing, so content files are written before
 * it, RunFrames comes after it, and its callers reset the engine when they finish.
 */
#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <system_error>

#include "app/GameTypes.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

namespace holms::fuzz
{
void QuietLog()
{
    engine::SetLogSink([](const engine::LogEntry&) {});
}

const std::filesystem::path& ScratchFolder()
{
    // Removed when the program ends.
    static const engine::test::TempFolder folder("holms-fuzz");
    return folder.Path();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    // A folder that can't be created is not reported: the stream then fails to open and the write
    // does nothing.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool CheckAndStartWorld(const std::filesystem::path& content, const std::string& scene)
{
    engine::Engine::Reset();
    holms::app::RegisterGameTypes();
    engine::CheckContent(content);
    // The check's world is dropped before play starts, and the types are registered again after
    // this second reset.
    engine::Engine::Reset();
    holms::app::RegisterGameTypes();
    engine::Application::SetIsPlaying(true);
    engine::ContentFolder::SetRoot(content);
    // With no scene name this is true without loading anything.
    return scene.empty() || engine::SceneLoader::LoadScene(scene);
}

void RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        engine::FrameDriver::RunFrame(1.0f / 60.0f);
}

}  // namespace holms::fuzz
