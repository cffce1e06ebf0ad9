#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "camera/CameraPriorityLayer.h"
#include "camera/CameraShot.h"
#include "camera/CameraShotPriorityStack.h"
#include "foundation/SingletonBehaviour.h"

namespace holms
{
/// The level's camera director. It composes one snapshot from a base shot and, layer by layer in the
/// fixed `LowToHigh` order, the named overrides that code pushes, each at its own power. Other code
/// steers the camera only through the layer weights, the overrides and the snap request.
class CameraController : public SingletonBehaviour<CameraController>
{
public:
    /// Names one push of an override. A later push under the same name replaces the override and gets a
    /// handle of its own, so the pusher can take away its own override without touching its successor's.
    struct OverrideHandle
    {
        /// 0 for a handle from no push.
        uint64_t id = 0;

        bool IsValid() const { return id != 0; }
        bool operator==(const OverrideHandle& other) const = default;
    };

    /// A shot pushed by code under a name, blended over its layer at `power` (0..1).
    class CameraOverride
    {
    public:
        /// "[CameraOverride {key}:{power}]".
        std::string ToString() const;

        CameraPriorityLayer layer = CameraPriorityLayer::Default;
        std::string overrideKey;
        /// Fixed when pushed.
        CameraShot::SnapShot shotData;
        float power = 0.0f;
        /// The push that made it.
        OverrideHandle handle;
    };

    /// Sets a layer's weight on the director, when there is one.
    static void SetPriorityOfLayer(CameraPriorityLayer layer, float weight);

    /// Adds an override at power 0, at the end of the list. An override of the same name is removed
    /// first, with a warning. Returns the handle of this push.
    OverrideHandle PushCameraOverride(CameraPriorityLayer layer, std::string_view cameraName,
                                      const CameraShot::SnapShot& shot);
    /// False when there is no override of that name.
    bool SetOverridePower(std::string_view cameraName, float power);
    /// False when there is no override of that name.
    bool PopCameraOverride(std::string_view cameraName);
    /// Removes the override made by that push; false when it is no longer there (popped, or replaced by
    /// a later push under its name).
    bool PopCameraOverride(OverrideHandle handle);
    /// The override of that name, or null. Valid until the list changes.
    const CameraOverride* FindOverride(std::string_view cameraName) const;

    /// The snapshot the director would show now. Consumes a pending snap request: the returned shot then
    /// has no damping.
    CameraShot::SnapShot GetActiveCameraShot();
    /// The base shot the layers blend over: the initial shot.
    CameraShot::SnapShot GetTimelineCamera() const;

    bool SnapNextCamera() const { return snapNextCamera; }
    void SnapNextCamera(bool value) { snapNextCamera = value; }

    template <class V>
    void Fields(V& v)
    {
        v("priorities", priorities);
        v("initalCameraShot", initalCameraShot);
        v("editorVisualiseInitialCamera", editorVisualiseInitialCamera);
        v("enableDrawGizmos", enableDrawGizmos);
    }

    std::vector<CameraOverride> overrides;
    CameraShotPriorityStack priorities;
    /// The base shot when the level has no stage-time timeline.
    CameraShot initalCameraShot;
    bool editorVisualiseInitialCamera = false;
    bool enableDrawGizmos = true;

private:
    /// The power-weighted mix of the overrides of one layer whose power is above 0.0001; false when
    /// none takes part.
    bool GetOverrideSnapshot(CameraPriorityLayer layer, CameraShot::SnapShot& composite, float& total) const;

    bool snapNextCamera = false;
    // Shared by every director, so a handle kept across a level change never names a new director's
    // override.
    static inline uint64_t nextOverrideId = 1;
};

}  // namespace holms
