#pragma once

// A save written into a data folder before a run, as an earlier game would have left it. Header only.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"

namespace holms::test
{
/// Replaces the data folder with a store holding one save whose progression is the given level ids (the
/// highest completed, the highest discovered and the last played).
inline void WriteSavedProgress(const std::filesystem::path& folder, int completed, int discovered,
                               int lastPlayed)
{
    std::filesystem::remove_all(folder);
    engine::PlayerPrefs::Open(folder);
    nlohmann::json save;
    save["gameProgression"] = {{"highestLevelCompleted", completed},
                               {"highestLevelDiscovered", discovered},
                               {"lastLevelPlayed", lastPlayed}};
    engine::PlayerPrefs::SetString("SaveData", save.dump());
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
}

}  // namespace holms::test
