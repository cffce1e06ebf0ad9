#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{
class PreferenceStore;

/// The game's access point to the one preference store (see PreferenceStore.h for its rules). The
/// app opens it on the data folder it was given; until then the first use opens
/// `PreferenceStore::DefaultFolder()`. Tests open a folder of their own and close it afterwards.
class PlayerPrefs
{
public:
    /// Opens the store in `folder`, replacing the open one without saving it.
    static void Open(const std::filesystem::path& folder);
    /// Forgets the open store without saving it.
    static void Close();
    static bool IsOpen();
    /// The open store, opening the default folder when none is open.
    static PreferenceStore& Store();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the store to its file; false (with an error logged) when it could not.
    static bool Save();
};

}  // namespace engine
