/*
 * Keeps the language and data path in one state object, created on first use, that the getters and
 * setters reach through GetInfoState.
 */
#include "engine/platform/SystemInfo.h"

#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine
{
namespace
{
struct InfoState
{
    SystemLanguage language = SystemLanguage::English;
    std::optional<std::string> persistentDataPath;
};

InfoState& GetInfoState()
{
    // The initialiser runs once, so only one reset hook is registered; the object is never
    // deleted, which keeps the hook's captured pointer valid.
    static InfoState* state = []
    {
        auto* created = new InfoState;
        Engine::AddResetHook([created] { *created = InfoState(); });
        return created;
    }();
    return *state;
}
}  // namespace

SystemLanguage SystemInfo::GetSystemLanguage()
{
    return GetInfoState().language;
}

void SystemInfo::SetSystemLanguage(SystemLanguage language)
{
    GetInfoState().language = language;
}

std::string SystemInfo::GetPersistentDataPath()
{
    const auto& path = GetInfoState().persistentDataPath;
    // Only an unset path falls back: after setting "", this returns "".
    return path ? *path : PreferenceStore::DefaultFolder().string();
}

void SystemInfo::SetPersistentDataPath(std::string path)
{
    GetInfoState().persistentDataPath = std::move(path);
}

}  // namespace engine
