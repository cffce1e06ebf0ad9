// Content files: the input is a scene file of a content folder of its own, which the content check reads
// and the game then loads and plays for a few frames.
#include "app/GameTypes.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path content = holms::fuzz::ScratchFolder() / "content";
    holms::fuzz::WriteFile(content / "scenes" / "Fuzz.scene.json", holms::fuzz::AsText(data, size));
    engine::Engine::Reset();
    holms::app::RegisterGameTypes();
    engine::CheckContent(content);
    engine::Engine::Reset();
    holms::app::RegisterGameTypes();
    engine::Application::SetIsPlaying(true);
    engine::ContentFolder::SetRoot(content);
    if (engine::SceneLoader::LoadScene("Fuzz"))
    {
        for (int frame = 0; frame < 3; ++frame)
            engine::FrameDriver::RunFrame(1.0f / 60.0f);
    }
    engine::Engine::Reset();
    return 0;
}
