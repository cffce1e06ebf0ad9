#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "camera/director/CameraPriorityLayer.h"
#include "camera/director/CameraShotPriorityStack.h"
#include "camera/shots/CameraShot.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "stagetime/controllers/ICameraTakeover.h"

namespace holms
{
class CameraPitchInputController;
class GameCamera;
class ICameraShotProvider;

/// The level's camera director. It composes one snapshot from a base shot (the stage-time timeline's, or
/// the initial shot) and, layer by layer in the fixed `LowToHigh` order, the shots of the providers in
/// the loaded scenes at the layer's weight and the named overrides that code pushes at their own power;
/// the active camera deltas are added last. Other code steers the camera only through the layer
/// weights, the overrides and the snap request. It is stage time's camera takeover while it is the
/// director.
class CameraController : public SingletonBehaviour<CameraController>, public ICameraTakeover
{
public:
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

    void Awake() override;
    void Start() override;
    /// Hands this frame's shot to the rig.
    void LateUpdate() override;
    void OnDestroy() override;

    /// Sets a layer's weight on the director, when there is one.
    static void SetPriorityOfLayer(CameraPriorityLayer layer, float weight);

    /// Adds an override at power 0, at the end of the list. An override of the same name is removed
    /// first, with a warning. Returns the handle of this push.
    OverrideHandle PushCameraOverride(CameraPriorityLayer layer, std::string_view cameraName,
                                      const CameraShot::SnapShot& shot);
    /// On the `Focus` layer, built by `CreateCameraData`.
    OverrideHandle PushFocusOverride(std::string_view cameraName, const FocusCameraSettings& focus) override;
    /// False when there is no override of that name.
    bool SetOverridePower(std::string_view cameraName, float power) override;
    /// False when there is no override of that name.
    bool PopCameraOverride(std::string_view cameraName);
    bool PopCameraOverride(OverrideHandle handle) override;
    /// The `AltTime` and `AltFocus` layers.
    void SetGlitchLayerWeights(float weight) override;
    /// The override of that name, or null. Valid until the list changes.
    const CameraOverride* FindOverride(std::string_view cameraName) const;

    /// The snapshot the director would show now. Consumes a pending snap request: the returned shot then
    /// has no damping.
    CameraShot::SnapShot GetActiveCameraShot();
    /// The active shot with the focus camera's own settings added (`additive`) or its effective settings
    /// in place of the shot's own (yaw target, focus and look-at kept); the active shot as it is, with a
    /// warning, when `focus` names no camera-settings asset.
    CameraShot::SnapShot CreateCameraData(const FocusCameraSettings& focus, bool additive);
    /// The initial shot, unblended, when `editorVisualiseInitialCamera`; else `GetActiveCameraShot()`.
    CameraShot::SnapShot CalculateBestCameraShot();
    /// The base shot the layers blend over: the stage-time timeline's shot now, or the initial shot when
    /// there is no such timeline (or it has no shot to give).
    CameraShot::SnapShot GetTimelineCamera() const;
    /// Every shot provider in the loaded scenes, inactive ones included, found again.
    void RefreshShotProviders();

    /// The rig's camera, pivot and arm end; null without a rig.
    engine::Camera* camera() const;
    engine::Transform* cameraPivot() const;
    engine::Transform* cameraOffset() const;

    bool SnapNextCamera() const { return snapNextCamera; }
    void SnapNextCamera(bool value) { snapNextCamera = value; }

    template <class V>
    void Fields(V& v)
    {
        v("priorities", priorities);
        v("initalCameraShot", initalCameraShot);
        v("editorVisualiseInitialCamera", editorVisualiseInitialCamera);
        v("enableDrawGizmos", enableDrawGizmos);
        v("pitchControl", pitchControl);
        v("gameCamera", gameCamera);
    }

    std::vector<CameraOverride> overrides;
    CameraShotPriorityStack priorities;
    /// The base shot when the level has no stage-time timeline.
    CameraShot initalCameraShot;
    bool editorVisualiseInitialCamera = false;
    /// Found in the loaded scenes; found again whenever the list is empty and after scene changes.
    std::vector<engine::Ref<ICameraShotProvider>> shotProviders;
    bool enableDrawGizmos = true;
    /// Kept for the scene's wiring; the director does not read it.
    engine::Ref<CameraPitchInputController> pitchControl;
    /// Receives the composed shot every late frame.
    engine::Ref<GameCamera> gameCamera;

private:
    /// The weight-proportional mix of the providers of one layer that answer; false when none does.
    bool ProcessAllCameraShotProviders(CameraPriorityLayer layer, CameraShot::SnapShot& composite,
                                       float& total);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene scene);
    /// Refreshes now and again two frames later, once the scene's objects have started.
    engine::Routine RefreshShotProvidersAfterSceneChange();

    /// The power-weighted mix of the overrides of one layer whose power is above 0.0001; false when
    /// none takes part.
    bool GetOverrideSnapshot(CameraPriorityLayer layer, CameraShot::SnapShot& composite, float& total) const;

    bool snapNextCamera = false;
    // Shared by every director, so a handle kept across a level change never names a new director's
    // override.
    static inline uint64_t nextOverrideId = 1;
};

}  // namespace holms
