// Content files: the input is a scene file of a content folder of its own, which the content check reads
// and the game then loads and plays for a few frames.
#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path content = holms::fuzz::ScratchFolder() / "content";
    holms::fuzz::WriteFile(content / "scenes" / "Fuzz.scene.json", holms::fuzz::AsText(data, size));
    if (holms::fuzz::CheckAndStartWorld(content, "Fuzz"))
        holms::fuzz::RunFrames(3);
    engine::Engine::Reset();
    return 0;
}
