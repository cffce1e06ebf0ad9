// Blueprints: the input is a blueprint file of a content folder of its own, which the content check
// reads; the game then copies it into an empty scene, plays a few frames and copies it again.
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path content = holms::fuzz::ScratchFolder() / "content";
    holms::fuzz::WriteFile(content / "scenes" / "Fuzz.scene.json", R"({"objects": []})");
    holms::fuzz::WriteFile(content / "resources" / "Fuzz.blueprint.json", holms::fuzz::AsText(data, size));
    if (holms::fuzz::CheckAndStartWorld(content, "Fuzz"))
    {
        if (const auto* blueprint = engine::Resources::Load<engine::Blueprint>("Fuzz"))
        {
            engine::Instantiate(blueprint);
            holms::fuzz::RunFrames(2);
            engine::Instantiate(blueprint);
            holms::fuzz::RunFrames(2);
        }
    }
    engine::Engine::Reset();
    return 0;
}
