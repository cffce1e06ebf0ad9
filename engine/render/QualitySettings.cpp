#include "engine/render/QualitySettings.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
int& AntiAliasing()
{
    static int* samples = []
    {
        auto* created = new int(0);
        Engine::AddResetHook([created] { *created = 0; });
        return created;
    }();
    return *samples;
}
}  // namespace

int QualitySettings::GetAntiAliasing()
{
    return AntiAliasing();
}

void QualitySettings::SetAntiAliasing(int samples)
{
    AntiAliasing() = samples;
}

}  // namespace engine
