// JSON record text, as the save data and the preference records read it. What the engine's reader builds
// must be what the library's own reader builds from the same text (members in order, a repeated key's
// later value in the earlier member's place): the engine's finds members by hash on large objects.
#include <cstdlib>
#include <string>

#include "engine/json/JsonRecord.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::string_view text = holms::fuzz::AsText(data, size);
    engine::Json document;
    std::string error;
    if (!engine::json_record::ParseRecordText(text, document, error) || document.is_null())
        return 0;
    const engine::Json library = engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (library.is_discarded() || engine::DumpJson(library) != engine::DumpJson(document))
        std::abort();
    return 0;
}
