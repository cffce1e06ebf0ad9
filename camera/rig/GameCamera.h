#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "camera/aspect/PortraitFOVSettings.h"
#include "camera/rig/CameraNoiseMovement.h"
#include "camera/shots/CameraShot.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "foundation/game/GameFlowSignals.h"

namespace holms
{
class HolmData;

/// The camera rig: a pivot at the shot's focus facing away from the yaw target, an arm end at the arm
/// length in front of it looking back, and the camera under the arm end, shifted for framing, shaken,
/// wandering and turned toward the look-at point. Each step damps toward its target by the shot's
/// damping, so blends between shots move smoothly; a shot without damping places the camera at once.
/// Lives on the pivot object.
class GameCamera : public engine::Behaviour
{
public:
    /// Which distance the arm is kept within; the rig always keeps the distance to the yaw target.
    enum class CamDistanceClampType : int32_t
    {
        DIST_TO_TARGET = 0,
        DIST_TO_YAW_DIST = 1,
        ACCUM_DOLLY_DIST = 2,
        FLAT_XZ_DOLLY_DIST = 3,
    };
    static constexpr CamDistanceClampType DIST_TYPE = CamDistanceClampType::DIST_TO_YAW_DIST;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Builds a rig from three new objects: "Camera{name}_Pivot" carries the rig, "Camera{name}_Offset"
    /// is its child (the arm end) and "Camera{name}" the arm end's child with a disabled camera.
    static GameCamera* Create(std::string_view name);

    /// Places the rig for this frame's shot. The director calls it once per late frame.
    void UpdateCameraWithShot(const CameraShot::SnapShot& shot);

    /// The pivot's rotation the shot asks for: facing away from the yaw target, with the shot's pitch,
    /// roll and yaw offsets and the player's pitch and pan.
    engine::Quaternion CalculateDesiredRotation(const CameraShot::SnapShot& shot) const;
    /// The camera's local turn toward the look-at point, limited per axis by the shot.
    engine::Quaternion GetLookatRotation(const CameraShot::SnapShot& shot) const;

    engine::Vector3 GetShakeAmount() const { return shakeOffset; }
    void SetShakeOffset(const engine::Vector3& value) { shakeOffset = value; }

    engine::Camera* camera() const { return cam.Get(); }
    engine::Transform* cameraPivot() const { return pivot.Get(); }
    engine::Transform* cameraOffset() const { return offset.Get(); }
    engine::Transform* audioListener() const { return _audioListener.Get(); }
    /// The camera's transform; null without a camera.
    engine::Transform* cameraTransform() const;
    CameraNoiseMovement& noise();

    /// Listens (once, however often it is called) for the level and overworld changes that pick the
    /// portrait table.
    static void SubscribeToLevelChanges();
    static void OnLoadedNewHolm(HolmData* holm, GameFlowSignals::LoadState loadState);
    static void OnEnteredWorldMap();

    /// What the rig takes from a level's data.
    struct LevelFraming
    {
        /// The level's asset, named in the log.
        const engine::Object* level = nullptr;
        std::string_view name;
        const PortraitFOVSettings* portraitSettings = nullptr;
    };
    /// Reads a level's framing. The levels' data belongs to the game's flow, above the camera: each level's
    /// data sets this when it is made, so a level the rig hears of can always be read.
    static inline LevelFraming (*readLevelFraming)(const HolmData& holm) = nullptr;

    template <class V>
    void Fields(V& v)
    {
        v("cam", cam);
        v("pivot", pivot);
        v("offset", offset);
        v("_audioListener", _audioListener);
        v("cameraTrackingTargetTransform", cameraTrackingTargetTransform);
        v("updateBokeh", updateBokeh);
        v("updateDOF", updateDOF);
        v("allowListenerBehindCamera", allowListenerBehindCamera);
        v("dontRenderBehindDistance", dontRenderBehindDistance);
    }

    static inline engine::Event<GameCamera*> OnGameCameraAdded;
    static inline engine::Event<GameCamera*> OnGameCameraRemoved;
    /// The portrait table of the loaded level; none on the overworld map and before a level loads.
    static inline std::optional<PortraitFOVSettings> activeFOVMultiplier;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> pivot;
    /// The arm end.
    engine::Ref<engine::Transform> offset;
    engine::Ref<engine::Transform> _audioListener;
    /// Moved every frame to where depth of field should focus.
    engine::Ref<engine::Transform> cameraTrackingTargetTransform;
    bool updateBokeh = false;
    bool updateDOF = false;
    /// The listener keeps the shot's audio distance from the focus even when that puts it behind the
    /// camera.
    bool allowListenerBehindCamera = false;
    /// Read by the near-camera culling.
    float dontRenderBehindDistance = 15.0f;

    engine::Vector3 shakeOffset{0.0f};
    float smoothDampingZoomVelocity = 0.0f;
    float smoothDampingFovVelocity = 0.0f;
    engine::Vector3 currentWanderOffset{0.0f};
    std::optional<CameraNoiseMovement> _noise;

private:
    void UpdateZoomAndFraming(const CameraShot::SnapShot& shot, float dt, bool inPlay);
    void UpdateCameraFraming(const CameraShot::SnapShot& shot, float distance, float dt, bool inPlay);
    void UpdateNoise(const CameraSettings& settings, float dt);
    void UpdateAudioListener(const CameraShot::SnapShot& shot);
    /// The lens goes to the camera's bokeh effect and, on the main camera, on to its children's.
    void UpdateBokeh(const CameraSettings& settings);
    /// In play the effect stack's controller takes the lens (and passes it to the main camera's
    /// children); while editing it goes into the profile and the focus puller follows the focus target.
    void UpdateDepthOfField(const CameraSettings& settings, bool inPlay);
    /// The main camera's child cameras when this rig's camera is the main camera; else none.
    std::vector<engine::Camera*> ChildCamerasWhenMain() const;

    bool reportedMissingParts = false;
};
ENUM_NAMES(GameCamera::CamDistanceClampType, DIST_TO_TARGET, DIST_TO_YAW_DIST, ACCUM_DOLLY_DIST,
           FLAT_XZ_DOLLY_DIST)

}  // namespace holms
