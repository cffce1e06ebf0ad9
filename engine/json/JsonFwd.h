#pragma once

// Names the engine's JSON document without the library's definitions, for headers that only pass
// documents along by reference or pointer: the full library costs every file that parses it about a
// second, and most files that name a document never look into one.

#include <nlohmann/json_fwd.hpp>

namespace engine
{
/// The engine's JSON document (see Json.h).
using Json = nlohmann::ordered_json;

}  // namespace engine
