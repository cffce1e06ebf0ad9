/*
 * Keeps the quality choices in one process-wide state, which the getters and setters reach through
 * `Quality()`. The first access creates that state and registers the hook that restores the
 * defaults at an engine reset. Most values are stored just as given; the level is the exception,
 * because it is an index into the names and has to stay within them.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
// The initialisers are the defaults both at start and after `Reset`, which assigns a fresh
// instance.
struct QualityState
{
    std::vector<std::string> names{"Default"};
    int level = 0;
    int vSyncCount = 1;
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 150.0f;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    int maxQueuedFrames = 2;
};

QualityState& Quality()
{
    static QualityState state;
    // Being a local static, this is initialised once, so the hook is added once however often the
    // state is accessed.
    static const int resetHook = Engine::AddResetHook([] { QualitySettings::Reset(); });
    (void)resetHook;
    return state;
}
}  // namespace

// The reference is to the live list and shows later changes by `SetNames` or `Reset`; copy it to
// keep the present names.
const std::vector<std::string>& QualitySettings::GetNames()
{
    return Quality().names;
}

void QualitySettings::SetNames(std::vector<std::string> names)
{
    Quality().names = std::move(names);
    // The old level could lie past the end of a shorter list.
    Quality().level = 0;
}

int QualitySettings::GetQualityLevel()
{
    return Quality().level;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/)
{
    // With 3 names, levels 0 to 2 are taken, while -1 and 3 leave the current one. The cast keeps
    // the comparison signed.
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

ShadowQuality QualitySettings::GetShadows()
{
    return Quality().shadows;
}

void QualitySettings::SetShadows(ShadowQuality value)
{
    Quality().shadows = value;
}

ShadowResolution QualitySettings::GetShadowResolution()
{
    return Quality().shadowResolution;
}

void QualitySettings::SetShadowResolution(ShadowResolution value)
{
    Quality().shadowResolution = value;
}

float QualitySettings::GetShadowDistance()
{
    return Quality().shadowDistance;
}

void QualitySettings::SetShadowDistance(float value)
{
    Quality().shadowDistance = value;
}

ShadowProjection QualitySettings::GetShadowProjection()
{
    return Quality().shadowProjection;
}

void QualitySettings::SetShadowProjection(ShadowProjection value)
{
    Quality().shadowProjection = value;
}

AnisotropicFiltering QualitySettings::GetAnisotropicFiltering()
{
    return Quality().anisotropicFiltering;
}

void QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering value)
{
    Quality().anisotropicFiltering = value;
}

int QualitySettings::GetMaxQueuedFrames()
{
    return Quality().maxQueuedFrames;
}

void QualitySettings::SetMaxQueuedFrames(int value)
{
    Quality().maxQueuedFrames = value;
}

void QualitySettings::Reset()
{
    Quality() = QualityState{};
}

}  // namespace engine
