// The composite formatter's format strings ("{0:N3}", "{1,-8}"), as content and tables hold them.
#include <string>

#include "engine/text/Format.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::string_view format = holms::fuzz::AsText(data, size);
    engine::Format(format);
    engine::Format(format, 42, -3.25f, "text", 1e30, std::string("more"));
    return 0;
}
