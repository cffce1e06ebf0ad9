/*
 * Forwards preference calls to a single PreferenceStore owned by a function-local static. Reads
 * and writes alike go through Store(), so even HasKey may open a store and read its file.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PreferenceStore.h"

#include <memory>

namespace engine
{
namespace
{
std::unique_ptr<PreferenceStore>& OpenStore()
{
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& folder)
{
    // The new store loads its file before the old one is destroyed; references obtained earlier
    // from Store() dangle afterwards.
    OpenStore() = std::make_unique<PreferenceStore>(folder);
}

void PlayerPrefs::Close()
{
    OpenStore().reset();
}

bool PlayerPrefs::IsOpen()
{
    return OpenStore() != nullptr;
}

PreferenceStore& PlayerPrefs::Store()
{
    // After Close, the next access opens the default folder, not the folder last passed to Open.
    if (!OpenStore())
        Open(PreferenceStore::DefaultFolder());
    return *OpenStore();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Store().GetFloat(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value)
{
    Store().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
}

bool PlayerPrefs::Save()
{
    // Writes even when nothing has changed; with no store open, it opens the default one first.
    return Store().Save();
}

}  // namespace engine
