/*
 * Turns a shot's live scene references into a snapshot: plain settings, positions and a look-at
 * strength that no longer follow the scene. GetSnapshot resolves the settings asset and the yaw,
 * focus and look-at points, with a fallback for each one that is not set. The snapshot's own
 * methods return changed copies and leave the original as it was, so snapshots can be blended and
 * adjusted freely.
 */
#include "camera/CameraShot.h"

#include "camera/CameraControllerSettings.h"
#include "camera/CameraTargetWeight.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace holms
{
CameraShot::CameraTarget::CameraTarget(CameraTargetWeight* target) : _target(target), _weight(1.0f) {}

CameraShot::CameraTarget::CameraTarget(CameraTargetWeight* target, float weight)
    : _target(target), _weight(weight)
{
}

engine::Transform* CameraShot::CameraTarget::target() const
{
    // The marker may be gone or never set; null tells GetAveragePosition to skip the entry.
    const CameraTargetWeight* marker = _target.Get();
    return marker ? marker->GetTransform() : nullptr;
}

// With no look-at point given, the focus stands in for it. Blending with a shot that has one then
// moves the point from the focus, not from the world origin.
CameraShot::SnapShot::SnapShot(const CameraSettings& settings, const engine::Vector3& yawTarget,
                               const engine::Vector3& focus)
    : _cameraSettings(settings), _yawTarget(yawTarget), _focus(focus), _lookAt(focus)
{
}

CameraShot::SnapShot::SnapShot(const CameraSettings& settings, const engine::Vector3& yawTarget,
                               const engine::Vector3& focus, const engine::Vector3& lookAt,
                               float lookAtStrength)
    : _cameraSettings(settings),
      _yawTarget(yawTarget),
      _focus(focus),
      _lookAt(lookAt),
      _lookAtStrength(lookAtStrength)
{
}

CameraShot::SnapShot CameraShot::SnapShot::WithCameraSettings(const CameraSettings& settings) const
{
    SnapShot copy = *this;
    copy._cameraSettings = settings;
    return copy;
}

CameraShot::SnapShot CameraShot::SnapShot::ApplyCameraSettingsDelta(
    const CameraControllerSettings* asset) const
{
    // A null asset means no change, so callers need not test for one.
    if (!asset)
        return *this;
    return ApplyCameraSettingsDelta(asset->RawSettings());
}

CameraShot::SnapShot CameraShot::SnapShot::ApplyCameraSettingsDelta(const CameraSettings& settings) const
{
    return WithCameraSettings(CameraSettings::Add(_cameraSettings, settings));
}

CameraShot::SnapShot CameraShot::SnapShot::ApplyCameraSettingsDelta(const CameraSettings& settings,
                                                                    float weight) const
{
    return WithCameraSettings(CameraSettings::AddWeighted(_cameraSettings, settings, weight));
}

// Every part is blended with the same `t`, look-at strength included, so a shot's look-at fades in
// along with its position.
CameraShot::SnapShot CameraShot::SnapShot::Lerp(const SnapShot& a, const SnapShot& b, float t)
{
    return SnapShot(CameraSettings::Lerp(a._cameraSettings, b._cameraSettings, t),
                    engine::Lerp(a._yawTarget, b._yawTarget, t), engine::Lerp(a._focus, b._focus, t),
                    engine::Lerp(a._lookAt, b._lookAt, t),
                    engine::Mathf::Lerp(a._lookAtStrength, b._lookAtStrength, t));
}

CameraShot::SnapShot CameraShot::GetSnapshot() const
{
    CameraControllerSettings* asset = cameraSettings.Get();
    // With an asset, its whole chain of bases is resolved on each call, so edits to it show in the
    // next snapshot.
    const CameraSettings settings = asset ? asset->GetCameraSettings() : CameraSettings::Default();
    const engine::Vector3 focus = GetFocusPosition();
    engine::Vector3 lookAt(0.0f);
    // On false, `lookAt` holds no usable point, so the constructor that falls back to the focus is
    // used.
    if (GetLookAtPosition(lookAt))
        return SnapShot(settings, GetYawPosition(), focus, lookAt, lookAtStrength);
    return SnapShot(settings, GetYawPosition(), focus);
}

engine::Vector3 CameraShot::GetYawPosition() const
{
    const engine::Transform* target = yawTarget.Get();
    // Without a yaw target the world origin is used, and GetFocusPosition inherits that when it
    // has no tracking targets either.
    return target ? target->GetPosition() : engine::Vector3(0.0f);
}

engine::Vector3 CameraShot::GetFocusPosition() const
{
    engine::Vector3 point(0.0f);
    if (GetAveragePosition(trackingPositions, point))
        return point;
    // Reached when the tracking list is empty, when its targets are all gone or when their weights
    // do not sum to more than 0.
    return GetYawPosition();
}

bool CameraShot::GetLookAtPosition(engine::Vector3& point) const
{
    return GetAveragePosition(lookAtTargets, point);
}

bool CameraShot::GetAveragePosition(const std::vector<CameraTarget>& targets, engine::Vector3& point)
{
    // Cleared first, so `point` is overwritten even when the result is false; callers must check
    // the result before using it.
    point = engine::Vector3(0.0f);
    float total = 0.0f;
    for (const CameraTarget& entry : targets)
    {
        const engine::Transform* transform = entry.target();
        // A missing target adds neither position nor weight, so a list with only missing targets
        // ends with a total of 0 and returns false.
        if (!transform)
            continue;
        point += transform->GetPosition() * entry.weight();
        total += entry.weight();
    }
    return total > 0.0f;
}

}  // namespace holms
