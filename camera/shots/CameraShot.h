#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "camera/settings/CameraSettings.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace holms
{
class CameraControllerSettings;
class CameraTargetWeight;

/// A shot as the designer authors it: a settings asset and the scene markers it frames. The director
/// turns it into a `SnapShot` each time it is needed.
class CameraShot
{
public:
    /// A weighted scene marker.
    class CameraTarget
    {
    public:
        CameraTarget() = default;
        /// Weight 1.
        explicit CameraTarget(CameraTargetWeight* target);
        CameraTarget(CameraTargetWeight* target, float weight);

        /// The marker's transform; null when the marker is missing.
        engine::Transform* target() const;
        float weight() const { return _weight; }

        template <class V>
        void Fields(V& v)
        {
            v("_target", _target);
            v("_weight", _weight);
        }

    private:
        engine::Ref<CameraTargetWeight> _target;
        float _weight = 0.0f;
    };

    /// A resolved shot: the settings and the three world points (yaw target, focus, look-at point) plus
    /// the look-at strength. Immutable; the `With...` and `Apply...` forms return changed copies.
    class SnapShot
    {
    public:
        SnapShot() = default;
        /// Looks at the focus with strength 0.
        SnapShot(const CameraSettings& settings, const engine::Vector3& yawTarget,
                 const engine::Vector3& focus);
        SnapShot(const CameraSettings& settings, const engine::Vector3& yawTarget,
                 const engine::Vector3& focus, const engine::Vector3& lookAt, float lookAtStrength);

        const CameraSettings& cameraSettings() const { return _cameraSettings; }
        const engine::Vector3& yawTarget() const { return _yawTarget; }
        const engine::Vector3& focus() const { return _focus; }
        const engine::Vector3& lookAt() const { return _lookAt; }
        float lookAtStrength() const { return _lookAtStrength; }

        SnapShot WithCameraSettings(const CameraSettings& settings) const;
        /// The settings plus the asset's own values (not its base chain); unchanged without an asset.
        SnapShot ApplyCameraSettingsDelta(const CameraControllerSettings* asset) const;
        SnapShot ApplyCameraSettingsDelta(const CameraSettings& settings) const;
        SnapShot ApplyCameraSettingsDelta(const CameraSettings& settings, float weight) const;

        /// Settings by `CameraSettings::Lerp`, points and strength by lerps clamped to 0..1.
        static SnapShot Lerp(const SnapShot& a, const SnapShot& b, float t);
        /// A transition that swings the focus round the blended yaw point instead of cutting across:
        /// the focus's bearing from the yaw point turns by the rotation curve of `flags` (forced forwards
        /// or backwards when they say so), its distance and the rest blend at t (clamped), its height by
        /// the height curve.
        static SnapShot CircularLerp(const SnapShot& a, const SnapShot& b,
                                     CameraSettings::CircularLerping flags, float t);

    private:
        CameraSettings _cameraSettings;
        engine::Vector3 _yawTarget{0.0f};
        engine::Vector3 _focus{0.0f};
        engine::Vector3 _lookAt{0.0f};
        float _lookAtStrength = 0.0f;
    };

    SnapShot GetSnapshot() const;
    /// The yaw target's world position, or the origin without one.
    engine::Vector3 GetYawPosition() const;
    /// The weighted sum of the tracking targets, or the yaw position when they have no weight.
    engine::Vector3 GetFocusPosition() const;
    /// The weighted sum of the look-at targets; false when they have no weight.
    bool GetLookAtPosition(engine::Vector3& point) const;
    /// Sum of position × weight over the targets that exist (not divided by the total weight); true
    /// when the total weight is above 0.
    static bool GetAveragePosition(const std::vector<CameraTarget>& targets, engine::Vector3& point);
    bool IsValid() const { return true; }

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("uniqueID", uniqueID);
        v("cameraSettings", cameraSettings);
        v("yawTarget", yawTarget);
        v("trackingPositions", trackingPositions);
        v("lookAtTargets", lookAtTargets);
        v("lookAtStrength", lookAtStrength);
    }

    std::string name;
    /// Key of timeline key frames; 0 for shots built from the global defaults.
    int32_t uniqueID = 0;
    /// None uses `CameraSettings::Default()`.
    engine::Ref<CameraControllerSettings> cameraSettings;
    /// None counts as the world origin.
    engine::Ref<engine::Transform> yawTarget;
    std::vector<CameraTarget> trackingPositions;
    std::vector<CameraTarget> lookAtTargets;
    float lookAtStrength = 0.0f;
};

}  // namespace holms
