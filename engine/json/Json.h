#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFwd.h"

namespace engine
{
// The engine's JSON document (`Json`, JsonFwd.h): objects keep their members in insertion order, so
// that written records list their fields in declared order.

/// Deeper documents are refused: no content nests this far, and it keeps every recursive walk over a
/// parsed document (dumping one into a message, for instance) within the stack.
inline constexpr std::size_t kMaxJsonDepth = 512;

/// Longer text is refused unread. The text parsed comes from outside (content files, the save data, the
/// preferences, the cloud copy of the save): content files are read up to this size, and a save or the
/// preferences take a few kilobytes.
inline constexpr std::size_t kMaxJsonTextBytes = std::size_t{64} << 20;

/// What a parsed document may take in memory, at most. A parsed document takes far more than its text:
/// "[[],[],...]" takes some thirty times its length (each element is a value, each container a heap
/// block), so a 60 MB file of it would take gigabytes. Real documents are a few hundred kilobytes.
inline constexpr std::size_t kMaxJsonDocumentBytes = std::size_t{256} << 20;

/// An upper bound of the memory the parsed document of `text` takes, from a count of its containers,
/// elements and strings (without parsing it): what `ParseJson` holds to its limit.
std::size_t EstimateJsonDocumentBytes(std::string_view text);

/// Parses JSON text without throwing. On failure `out` is left as it was, and `error` (when given)
/// gets a plain description with the position, e.g. "syntax error at line 1, column 7: ...". Anything
/// after the document but white space is an error, a NUL byte included. Text
/// longer than `kMaxJsonTextBytes`, nested deeper than `kMaxJsonDepth`, or whose document would take more
/// than `maxDocumentBytes` (see `EstimateJsonDocumentBytes`), is refused before it is parsed. Members of
/// an object keep the order of the text; of two members with one key, the later value stands, in the
/// earlier member's place.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr,
               std::size_t maxDocumentBytes = kMaxJsonDocumentBytes);

/// Compact text (no spaces or line breaks), or indented by four spaces when `pretty`. Never throws:
/// text that is not valid UTF-8 has its bad bytes replaced by U+FFFD.
std::string DumpJson(const Json& value, bool pretty = false);

/// "null", "a boolean", "a number", "a string", "an array", "an object": for error messages.
std::string_view JsonKindName(const Json& value);

}  // namespace engine
