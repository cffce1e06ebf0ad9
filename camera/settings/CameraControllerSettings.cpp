#include "camera/settings/CameraControllerSettings.h"

#include <vector>

#include "engine/log/Log.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
namespace
{
bool IsEmptyRange(const FloatRange& range)
{
    return MathUtils::AlmostZero(range.from) && MathUtils::AlmostZero(range.to);
}

std::string NameOf(const CameraControllerSettings& asset)
{
    if (!asset.GetName().empty())
        return asset.GetName();
    return asset.GetResourcePath().empty() ? std::string("(unnamed)") : asset.GetResourcePath();
}
}  // namespace

CameraSettings CameraControllerSettings::GetCameraSettings()
{
    // The chain from this asset down to its root. A base that is already in the chain would make the read
    // endless; the chain ends at the asset that names it, as though that asset had no base.
    std::vector<CameraControllerSettings*> chain{this};
    for (CameraControllerSettings* base = baseSettings.Get(); base; base = base->baseSettings.Get())
    {
        bool repeated = false;
        for (const CameraControllerSettings* seen : chain)
            repeated = repeated || seen == base;
        if (repeated)
        {
            engine::LogError("Camera settings " + NameOf(*chain.back()) +
                                 " has a base chain that loops back to " + NameOf(*base) +
                                 "; the chain ends there",
                             chain.back());
            break;
        }
        chain.push_back(base);
    }

    CameraControllerSettings& root = *chain.back();
    if (IsEmptyRange(root.cameraSettings.minMaxDistanceFromYaw))
        root.cameraSettings.minMaxDistanceFromYaw = FloatRange(5.0f, 100.0f);
    CameraSettings settings = root.cameraSettings;
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
        settings = CameraSettings::Add(settings, (*it)->cameraSettings);
    return settings;
}

CameraSettings CameraControllerSettings::Lerp(const CameraControllerSettings& a,
                                              const CameraControllerSettings& b, float t)
{
    return CameraSettings::Lerp(a.cameraSettings, b.cameraSettings, t);
}

}  // namespace holms
