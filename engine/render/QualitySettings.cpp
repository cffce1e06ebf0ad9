#include "engine/render/QualitySettings.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct State
{
    std::vector<std::string> names{"Default"};
    int level = 0;
    int vSyncCount = 1;
    int antiAliasing = 0;
};

State& Quality()
{
    static State state;
    static const int resetHook = Engine::AddResetHook([] { QualitySettings::Reset(); });
    (void)resetHook;
    return state;
}
}  // namespace

const std::vector<std::string>& QualitySettings::GetNames()
{
    return Quality().names;
}

void QualitySettings::SetNames(std::vector<std::string> names)
{
    Quality().names = std::move(names);
    Quality().level = 0;
}

int QualitySettings::GetQualityLevel()
{
    return Quality().level;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/)
{
    if (index >= 0 && index < static_cast<int>(Quality().names.size()))
        Quality().level = index;
}

int QualitySettings::GetVSyncCount()
{
    return Quality().vSyncCount;
}

void QualitySettings::SetVSyncCount(int value)
{
    Quality().vSyncCount = value;
}

int QualitySettings::GetAntiAliasing()
{
    return Quality().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int samples)
{
    Quality().antiAliasing = samples;
}

void QualitySettings::Reset()
{
    Quality() = State{};
}

}  // namespace engine
