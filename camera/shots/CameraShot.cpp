/*
 * Turns a designer's shot into plain values and blends those values. `GetSnapshot` reads the
 * settings asset and the scene markers at the moment of the call and copies the results into a
 * `SnapShot`, so the later deltas and blends work without the scene. The focus falls back to the
 * yaw point, and the look-at point falls back to the focus. `Lerp` moves the focus in a straight
 * line, while `CircularLerp` carries it round the yaw point.
 */
#include "camera/shots/CameraShot.h"

#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/CameraControllerSettingsUtils.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "stagetime/characters/CameraTargetWeight.h"

#include <cmath>

namespace holms
{
CameraShot::CameraTarget::CameraTarget(CameraTargetWeight* target) : _target(target), _weight(1.0f) {}

CameraShot::CameraTarget::CameraTarget(CameraTargetWeight* target, float weight)
    : _target(target), _weight(weight)
{
}

engine::Transform* CameraShot::CameraTarget::target() const
{
    const CameraTargetWeight* marker = _target.Get();
    return marker ? marker->GetTransform() : nullptr;
}

// The look-at point is filled with the focus although its strength stays 0, because both blends
// interpolate the point whatever the strength. Left at the origin, it would pull the look-at point
// towards the world origin during a blend with a shot that does have one.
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

// The `Apply...` forms end here, so a delta changes the settings alone and the three points and
// the look-at strength carry over untouched.
CameraShot::SnapShot CameraShot::SnapShot::WithCameraSettings(const CameraSettings& settings) const
{
    SnapShot copy = *this;
    copy._cameraSettings = settings;
    return copy;
}

CameraShot::SnapShot CameraShot::SnapShot::ApplyCameraSettingsDelta(
    const CameraControllerSettings* asset) const
{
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

// The focus takes the straight line between the two shots. With the yaw point at x 0 and focuses
// at x -4 and x 4, halfway puts the focus on the yaw point itself, which is the case
// `CircularLerp` avoids.
CameraShot::SnapShot CameraShot::SnapShot::Lerp(const SnapShot& a, const SnapShot& b, float t)
{
    return SnapShot(CameraSettings::Lerp(a._cameraSettings, b._cameraSettings, t),
                    engine::Lerp(a._yawTarget, b._yawTarget, t), engine::Lerp(a._focus, b._focus, t),
                    engine::Lerp(a._lookAt, b._lookAt, t),
                    engine::Mathf::Lerp(a._lookAtStrength, b._lookAtStrength, t));
}

CameraShot::SnapShot CameraShot::SnapShot::CircularLerp(const SnapShot& a, const SnapShot& b,
                                                        CameraSettings::CircularLerping flags, float t)
{
    // Both bearings below are measured from this one blended point, not from each shot's own yaw
    // target. At t 0 it is a's yaw target and at t 1 it is b's, which is what makes the ends
    // match.
    const engine::Vector3 yaw = engine::Lerp(a._yawTarget, b._yawTarget, t);
    engine::Vector3 dA = yaw - a._focus;
    engine::Vector3 dB = yaw - b._focus;
    // Flattened so that bearing and distance are horizontal only; the height is blended
    // separately, and leaving it in would tilt the rotation and lengthen the distance.
    dA.y = 0.0f;
    dB.y = 0.0f;
    const engine::Quaternion qA = engine::QuaternionLookRotation(dA);
    const engine::Quaternion qB = engine::QuaternionLookRotation(dB);
    const float r = CameraControllerSettingsUtils::LerpRotation(flags, t);

    engine::Quaternion rotation;
    if (CameraControllerSettingsUtils::ForceForwards(flags) ||
        CameraControllerSettingsUtils::ForceBackwards(flags))
    {
        // Brings both yaws into 0 up to 360, so -90 becomes 270. The comparisons below rely on the
        // two angles sharing that range.
        float yA = std::fmod(engine::EulerFromQuaternion(qA).y + 360.0f, 360.0f);
        float yB = std::fmod(engine::EulerFromQuaternion(qB).y + 360.0f, 360.0f);
        float angle = 0.0f;
        // Forwards is tested first, so it wins if both directions are flagged.
        if (CameraControllerSettingsUtils::ForceForwards(flags))
        {
            // Forwards means a growing angle, so the start must not lie above the end. From 350 to
            // 10 the start becomes -10, and the turn runs 20 degrees up through 0 instead of 340
            // down.
            if (yB < yA)
                yA -= 360.0f;
            angle = yA + (yB - yA) * r;
        }
        else
        {
            // The mirror case: the angle must fall, so the end is moved below the start. From 10
            // to 350 the end becomes -10, and the turn runs 20 degrees down.
            if (yB > yA)
                yB -= 360.0f;
            angle = engine::Mathf::Lerp(yA, yB, r);
        }
        rotation = engine::QuaternionAngleAxis(angle, engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    else
    {
        rotation = engine::Lerp(qA, qB, r);
    }

    // `dA` and `dB` point from the focus to the yaw point, so the backward axis is the one to
    // rotate: it gives the direction from the yaw point out to the focus.
    engine::Vector3 offset = rotation * engine::Vector3(0.0f, 0.0f, -1.0f);
    // The distance is blended apart from the direction, so the focus does not cut in towards the
    // yaw point while it turns: distances of 4 and 8 give 6 at t 0.5, whatever the angle between
    // them.
    offset *= engine::Mathf::Lerp(engine::Magnitude(dA), engine::Magnitude(dB), t);
    // The offset runs from the yaw point to the focus, so the focus is the yaw point plus it: at either
    // end that gives back that shot's own focus, and the swing starts and lands without a jump.
    const engine::Vector3 focus(
        yaw.x + offset.x,
        engine::Mathf::Lerp(a._focus.y, b._focus.y, CameraControllerSettingsUtils::LerpHeight(flags, t)),
        yaw.z + offset.z);
    return SnapShot(CameraSettings::Lerp(a._cameraSettings, b._cameraSettings, t), yaw, focus,
                    engine::Lerp(a._lookAt, b._lookAt, t),
                    engine::Mathf::Lerp(a._lookAtStrength, b._lookAtStrength, t));
}

CameraShot::SnapShot CameraShot::GetSnapshot() const
{
    CameraControllerSettings* asset = cameraSettings.Get();
    const CameraSettings settings = asset ? asset->GetCameraSettings() : CameraSettings::Default();
    const engine::Vector3 focus = GetFocusPosition();
    engine::Vector3 lookAt(0.0f);
    // Without weighted look-at targets the authored `lookAtStrength` is dropped, and the snapshot
    // gets strength 0 with the focus as its look-at point.
    if (GetLookAtPosition(lookAt))
        return SnapShot(settings, GetYawPosition(), focus, lookAt, lookAtStrength);
    return SnapShot(settings, GetYawPosition(), focus);
}

engine::Vector3 CameraShot::GetYawPosition() const
{
    const engine::Transform* target = yawTarget.Get();
    return target ? target->GetPosition() : engine::Vector3(0.0f);
}

engine::Vector3 CameraShot::GetFocusPosition() const
{
    engine::Vector3 point(0.0f);
    if (GetAveragePosition(trackingPositions, point))
        return point;
    return GetYawPosition();
}

bool CameraShot::GetLookAtPosition(engine::Vector3& point) const
{
    return GetAveragePosition(lookAtTargets, point);
}

// The weights act as plain factors: markers at x 2 and x 6 give 4 with weights of 0.5 each, but 8
// with weights of 1 each. `point` is overwritten even when the answer is false, so callers must
// check the result before using it.
bool CameraShot::GetAveragePosition(const std::vector<CameraTarget>& targets, engine::Vector3& point)
{
    point = engine::Vector3(0.0f);
    float total = 0.0f;
    for (const CameraTarget& entry : targets)
    {
        const engine::Transform* transform = entry.target();
        // A missing marker adds neither position nor weight, so a list whose markers are all gone
        // answers false, just like an empty one.
        if (!transform)
            continue;
        point += transform->GetPosition() * entry.weight();
        total += entry.weight();
    }
    return total > 0.0f;
}

}  // namespace holms
