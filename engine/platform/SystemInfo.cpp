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

InfoState& State()
{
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
    return State().language;
}

void SystemInfo::SetSystemLanguage(SystemLanguage language)
{
    State().language = language;
}

std::string SystemInfo::GetPersistentDataPath()
{
    const auto& path = State().persistentDataPath;
    return path ? *path : PreferenceStore::DefaultFolder().string();
}

void SystemInfo::SetPersistentDataPath(std::string path)
{
    State().persistentDataPath = std::move(path);
}

}  // namespace engine
