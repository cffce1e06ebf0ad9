#pragma once

#include <string>
#include <vector>

namespace engine
{
/// The engine's rendering quality switches that the game reads and writes: the quality levels by name,
/// the current one, the vertical sync count and the anti-aliasing sample count. The stand-in keeps the
/// choices so they can be read back; nothing is rendered differently. Back to the defaults (one level
/// named "Default", vertical sync 1, no anti-aliasing) at `Engine::Reset`.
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
    /// Multisample count of the back buffer: 0 (off), 2, 4 or 8.
    static int GetAntiAliasing();
    static void SetAntiAliasing(int samples);
    static void Reset();
};

}  // namespace engine
