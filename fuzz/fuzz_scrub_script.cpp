// Scrub scripts (`holms --scrub`).
#include "app/ScrubScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    std::string error;
    if (const auto script =
            holms::app::ScrubScript::Parse(std::string(holms::fuzz::AsText(data, size)), error))
    {
        // Asks for the middle frame: a total of 24 gives frame 12, while totals of 0 and 1 both
        // give frame 0.
        const int total = script->TotalFrames();
        script->SpeedAtFrame(total / 2);
    }
    return 0;
}
