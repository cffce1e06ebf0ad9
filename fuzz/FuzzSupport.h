#pragma once

// Shared by the fuzz targets: quiet logging, a scratch folder for readers that only read files, and a
// playing world over a scratch content folder for the content readers.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace holms::fuzz
{
/// The log sink swallows everything: a fuzzer feeds bad input on purpose, and the readers are meant to
/// log it. Call once per input (cheap).
void QuietLog();

/// A fresh folder of this process's own under the temporary folder, removed when the program ends.
const std::filesystem::path& ScratchFolder();

/// Writes `bytes` to `path` (creating its folder), replacing what was there.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Reads `content` as `holms check-content` does, then makes a fresh playing world over it (the game's
/// types registered) with the scene `scene` loaded when it is given; false when that scene does not load.
bool CheckAndStartWorld(const std::filesystem::path& content, const std::string& scene = {});

/// Runs `frames` frames of a sixtieth of a second.
void RunFrames(int frames);

inline std::string_view AsText(const uint8_t* data, size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace holms::fuzz
