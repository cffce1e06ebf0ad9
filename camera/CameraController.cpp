/*
 * Blends the level's base shot and the overrides pushed by name into the one shot to show.
 * PushCameraOverride stores a shot at power 0, so it has no effect until SetOverridePower raises
 * it. GetActiveCameraShot then goes through the layers from low to high, gets each layer's mix
 * from GetOverrideSnapshot and lays it over the result so far. All of this works on the one
 * `overrides` list, in which pushing keeps each name unique.
 */
#include "camera/CameraController.h"

#include <algorithm>

#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

namespace holms
{
namespace
{
// An override at or below this power takes no part in the blend.
constexpr float kMinimumOverridePower = 0.0001f;
}  // namespace

std::string CameraController::CameraOverride::ToString() const
{
    return engine::Format("[CameraOverride {0}:{1}]", overrideKey, power);
}

void CameraController::SetPriorityOfLayer(CameraPriorityLayer layer, float weight)
{
    // Without a director the weight is dropped, not kept for a later one.
    if (CameraController* director = instance())
        director->priorities.Set(layer, weight);
}

CameraController::OverrideHandle CameraController::PushCameraOverride(CameraPriorityLayer layer,
                                                                      std::string_view cameraName,
                                                                      const CameraShot::SnapShot& shot)
{
    auto existing =
        std::find_if(overrides.begin(), overrides.end(),
                     [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    if (existing != overrides.end())
    {
        engine::LogWarningFormat(this, "Already have Camera [{0}] - deleting the older one!", cameraName);
        overrides.erase(existing);
    }
    CameraOverride added;
    added.layer = layer;
    added.overrideKey = std::string(cameraName);
    added.shotData = shot;
    // A replaced override's power is not carried over: pushing a name again while it stands at 0.8
    // takes it back to 0 until SetOverridePower is called.
    added.power = 0.0f;
    added.handle.id = nextOverrideId++;
    // Copied out first, because `added` is moved from on the next line.
    const OverrideHandle handle = added.handle;
    overrides.push_back(std::move(added));
    return handle;
}

bool CameraController::SetOverridePower(std::string_view cameraName, float power)
{
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    if (found == overrides.end())
        return false;
    // Stored unclamped. Blending clamps the layer's total, so a power above 1 still gives this
    // shot a larger share within its layer.
    found->power = power;
    return true;
}

bool CameraController::PopCameraOverride(std::string_view cameraName)
{
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    if (found == overrides.end())
        return false;
    overrides.erase(found);
    return true;
}

bool CameraController::PopCameraOverride(OverrideHandle handle)
{
    // An entry put into the public list without a push also has id 0; this test keeps an empty
    // handle from removing it.
    if (!handle.IsValid())
        return false;
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [handle](const CameraOverride& o) { return o.handle == handle; });
    if (found == overrides.end())
        return false;
    overrides.erase(found);
    return true;
}

const CameraController::CameraOverride* CameraController::FindOverride(std::string_view cameraName) const
{
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    return found != overrides.end() ? &*found : nullptr;
}

CameraShot::SnapShot CameraController::GetTimelineCamera() const
{
    // Taken afresh on each call, so the base follows its moving targets while an override's shot
    // stays as it was pushed.
    return initalCameraShot.GetSnapshot();
}

bool CameraController::GetOverrideSnapshot(CameraPriorityLayer layer, CameraShot::SnapShot& composite,
                                           float& total) const
{
    total = 0.0f;
    bool any = false;
    for (const CameraOverride& entry : overrides)
    {
        // Written as a negated "greater than" so that a NaN power is skipped too.
        if (entry.layer != layer || !(entry.power > kMinimumOverridePower))
            continue;
        // Powers 0.2, 0.2 and 0.4: the first shot is taken whole, the second is mixed in at 0.2 /
        // 0.4 = 0.5 and the third at 0.4 / 0.8 = 0.5, which leaves shares of 0.25, 0.25 and 0.5.
        total += entry.power;
        // A running mix in proportion to power, so the result does not depend on the list order.
        composite = any ? CameraShot::SnapShot::Lerp(composite, entry.shotData,
                                                     engine::Mathf::Clamp01(entry.power / total))
                        : entry.shotData;
        any = true;
    }
    return any;
}

CameraShot::SnapShot CameraController::GetActiveCameraShot()
{
    CameraShot::SnapShot current = GetTimelineCamera();
    for (CameraPriorityLayer layer : LowToHigh)
    {
        // Overrides ignore the layer weight: they blend by their own power.
        CameraShot::SnapShot composite;
        float power = 0.0f;
        // The layer's summed power decides how much it covers: 0.3 leaves 70% of the shot below,
        // while 0.5 and 0.75 together clamp to 1 and hide it.
        if (GetOverrideSnapshot(layer, composite, power))
            current = CameraShot::SnapShot::Lerp(current, composite, engine::Mathf::Clamp01(power));
    }
    if (!snapNextCamera)
        return current;
    // Only the first call after a request gets the snapping shot; a second call in the same frame
    // gets the normal settings.
    snapNextCamera = false;
    CameraSettings settings = current.cameraSettings();
    settings.axesDampSeconds = 0.0f;
    settings.rotationSpeedLimit = 10000.0f;
    settings.trackingPosDampSeconds = 0.0f;
    settings.lookAtLerpSpeed = 10000.0f;
    return current.WithCameraSettings(settings);
}

}  // namespace holms
