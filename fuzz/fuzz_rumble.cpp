// Rumble files: the input is a rumble file (a data asset) of a content folder of its own; a player reads
// its samples across the file and past both ends, as the rumble manager's players do.
#include <limits>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"
#include "input/RumbleFile.h"
#include "input/RumbleFilePlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path content = holms::fuzz::ScratchFolder() / "content";
    holms::fuzz::WriteFile(content / "resources" / "Rumble" / "Fuzz.asset.json",
                           holms::fuzz::AsText(data, size));
    holms::fuzz::CheckAndStartWorld(content);
    if (auto* file = engine::Resources::Load<holms::RumbleFile>("Rumble/Fuzz"))
    {
        holms::RumbleFilePlayer player(file);
        const float duration = player.Duration();
        for (const float head :
             {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()})
        {
            player.playbackHead = head * duration;
            player.IsCurrentSampleValid();
            player.GetCurrentValue();
        }
        for (int step = 0; step <= 64; ++step)
        {
            player.playbackHead = duration * static_cast<float>(step) / 64.0f;
            player.GetCurrentValue();
        }
    }
    engine::Engine::Reset();
    return 0;
}
