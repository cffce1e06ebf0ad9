// JSON record text, as the save data and the preference records read it.
#include <string>

#include "engine/json/JsonRecord.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    engine::Json document;
    std::string error;
    engine::json_record::ParseRecordText(holms::fuzz::AsText(data, size), document, error);
    return 0;
}
