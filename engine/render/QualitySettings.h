#pragma once

#include <string>
#include <vector>

namespace engine
{
/// The engine's quality levels by name, the current one and the vertical sync count. The stand-in keeps
/// the choices so they can be read back; nothing is rendered differently.
class QualitySettings
{
public:
    static const std::vector<std::string>& GetNames();
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel();
    /// Out-of-range levels are ignored.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    /// Blanks per frame: 0 off, 1 every blank, 2 every second blank.
    static int GetVSyncCount();
    static void SetVSyncCount(int value);
    /// Back to one level named "Default", vertical sync 1 (also done by `Engine::Reset`).
    static void Reset();
};

}  // namespace engine
