#pragma once

#include <string>

#include "engine/platform/SystemLanguage.h"

namespace engine
{
/// Facts about the device that the engine answers by itself (off Android, or where no Java is needed).
/// Set by the app or a test; back to the defaults at `Engine::Reset`.
class SystemInfo
{
public:
    /// English until set.
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    /// The app's own writable data folder: the preference store's default folder until set.
    static std::string GetPersistentDataPath();
    static void SetPersistentDataPath(std::string path);
};

}  // namespace engine
