// Data assets: the input is a data-asset file of a content folder of its own, which the content check
// reads; the store then loads it as the game would and writes it back as the tools do.
#include "engine/content/ContentWriter.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path content = holms::fuzz::ScratchFolder() / "content";
    holms::fuzz::WriteFile(content / "resources" / "Fuzz.asset.json", holms::fuzz::AsText(data, size));
    holms::fuzz::CheckAndStartWorld(content);
    if (auto* asset = engine::Resources::Load<engine::DataAsset>("Fuzz"))
        engine::ContentWriter::ToText(engine::ContentWriter::WriteDataAsset(*asset));
    engine::Engine::Reset();
    return 0;
}
