#pragma once

#include <filesystem>
#include <string>

namespace engine
{
/// Reads a whole text file that sits beside the content (a script, a table), held to the size cap of
/// content files so that a device or a huge file is refused rather than read whole. False, with `error`
/// set, when it cannot be read or is too large.
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace engine
