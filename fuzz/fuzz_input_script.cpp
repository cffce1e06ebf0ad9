// Input scripts (`holms --input`).
#include "engine/content/FieldErrors.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    engine::InputScript script;
    engine::FieldErrors errors;
    // The queries need a script that parsed. A rejected input returns 0 too, since bad text is an
    // expected outcome and not a failure.
    if (engine::InputScript::Parse(holms::fuzz::AsText(data, size), script, errors))
    {
        script.GetLastFrame();
        script.UsesPad();
    }
    return 0;
}
