#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine
{
/// The engine's JSON document. Objects keep their members in insertion order, so that written records
/// list their fields in declared order.
using Json = nlohmann::ordered_json;

/// Deeper documents are refused: no content nests this far, and it keeps every recursive walk over a
/// parsed document (dumping one into a message, for instance) within the stack.
inline constexpr std::size_t kMaxJsonDepth = 512;

/// Parses JSON text without throwing. On failure `out` is left as it was, and `error` (when given)
/// gets a plain description with the position, e.g. "syntax error at line 1, column 7: ...".
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

/// Compact text (no spaces or line breaks), or indented by four spaces when `pretty`. Never throws:
/// text that is not valid UTF-8 has its bad bytes replaced by U+FFFD.
std::string DumpJson(const Json& value, bool pretty = false);

/// "null", "a boolean", "a number", "a string", "an array", "an object": for error messages.
std::string_view JsonKindName(const Json& value);

}  // namespace engine
