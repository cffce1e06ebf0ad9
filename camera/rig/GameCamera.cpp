/*
 * Places a three-part camera rig from a shot: the pivot goes to the focus and turns, the arm end
 * slides out along the pivot's z axis, and the camera shifts and turns within the arm. Later steps
 * read what earlier ones wrote, so their order matters. In play the motion is damped from the
 * rig's present state; outside play the goals are taken at once. A static portrait table, replaced
 * as levels load and cleared on the world map, is shared by the rigs and used when the screen is
 * taller than wide.
 */
#include "camera/rig/GameCamera.h"

#include <cmath>

#include "camera/CameraMain.h"
#include "camera/aspect/PortraitFOVUtils.h"
#include "camera/rig/CameraPitchInputController.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/BokehDepthOfField.h"
#include "engine/effects/FocusPuller.h"
#include "engine/effects/PostProcessingController.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
namespace
{
// The framing of the minimum-square rule is worked out for a 16:9 screen whatever the real one.
constexpr float kLandscapeAspect = 1.7777778f;
constexpr float kMinimumNearClip = 0.05f;
constexpr float kDontRenderBehindBase = 15.0f;
constexpr float kWanderFollowRate = 0.5f;

// A fresh world starts with no level's portrait table and the player's camera input at rest.
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        GameCamera::activeFOVMultiplier.reset();
        CameraPitchInputController::ResetInput();
    });

// The share of the remaining gap to close this frame: 0.02 s against 0.5 s gives 0.04. A frame
// longer than the damping time closes the whole gap, and so does a time of 0, which also avoids
// the division.
float DampRatio(float dt, float seconds)
{
    return seconds > 0.0f ? engine::Mathf::Clamp01(dt / seconds) : 1.0f;
}

// Half the view's height at distance 1: a 60 degree field of view gives about 0.577.
float HalfFovTan(float fieldOfView)
{
    return engine::Mathf::Tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
}
}  // namespace

void GameCamera::Awake()
{
    SubscribeToLevelChanges();
}

void GameCamera::Start()
{
    OnGameCameraAdded.Raise(this);
}

void GameCamera::OnDestroy()
{
    OnGameCameraRemoved.Raise(this);
}

void GameCamera::SubscribeToLevelChanges()
{
    // Removing first keeps exactly one subscription however many rigs wake.
    GameFlowSignals::OnLoadedNewHolm.Remove(&GameCamera::OnLoadedNewHolm);
    GameFlowSignals::OnLoadedNewHolm.Add(&GameCamera::OnLoadedNewHolm);
    GameFlowSignals::OnEnteredWorldMap.Remove(&GameCamera::OnEnteredWorldMap);
    GameFlowSignals::OnEnteredWorldMap.Add(&GameCamera::OnEnteredWorldMap);
}

void GameCamera::OnLoadedNewHolm(HolmData* holm, GameFlowSignals::LoadState /*loadState*/)
{
    // A level's data sets the reader when it is made, so a level always comes with one.
    const LevelFraming framing = holm && readLevelFraming ? readLevelFraming(*holm) : LevelFraming{};
    // A null level, an unset reader and a level without a table all end here, so the previous
    // level's table does not linger.
    if (!framing.portraitSettings)
    {
        activeFOVMultiplier.reset();
        return;
    }
    // A copy: the level's asset may go before the next level replaces the table.
    activeFOVMultiplier = *framing.portraitSettings;
    engine::LogMessageFormat(framing.level, "Setting up camera data for [{0}]", framing.name);
}

void GameCamera::OnEnteredWorldMap()
{
    activeFOVMultiplier.reset();
}

// Builds the chain pivot, offset, camera, each the parent of the next, with the rig component on
// the pivot. The name "A" gives CameraA_Pivot, CameraA_Offset and CameraA.
GameCamera* GameCamera::Create(std::string_view name)
{
    const std::string base = engine::Format("Camera{0}", name);
    engine::GameObject* pivotObject = engine::GameObject::Create(base + "_Pivot");
    engine::GameObject* offsetObject =
        engine::GameObject::Create(base + "_Offset", pivotObject->GetTransform());
    engine::GameObject* cameraObject = engine::GameObject::Create(base, offsetObject->GetTransform());
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    // The camera starts switched off, so making a rig does not by itself add another view to the
    // screen.
    camera->SetEnabled(false);
    GameCamera* rig = pivotObject->AddComponent<GameCamera>();
    rig->cam = camera;
    rig->pivot = pivotObject->GetTransform();
    rig->offset = offsetObject->GetTransform();
    return rig;
}

engine::Transform* GameCamera::cameraTransform() const
{
    const engine::Camera* camera = cam.Get();
    return camera ? camera->GetTransform() : nullptr;
}

// Made on first use, because the default constructor draws two values from the shared random
// generator.
CameraNoiseMovement& GameCamera::noise()
{
    if (!_noise)
        _noise.emplace();
    return *_noise;
}

// Works from the pivot's present position, so the pivot must be moved before this is called.
engine::Quaternion GameCamera::CalculateDesiredRotation(const CameraShot::SnapShot& shot) const
{
    const CameraSettings& s = shot.cameraSettings();
    const engine::Transform* pivotTransform = pivot.Get();
    const engine::Vector3 pivotPosition = pivotTransform ? pivotTransform->GetPosition() : shot.focus();
    // The pivot's forward axis points away from the yaw target. With a positive arm length the
    // camera thus stands beyond the pivot and looks back across it toward the yaw target. A yaw
    // target at the origin and a pivot at (5, 0, 0) give a yaw of 90.
    engine::Vector3 away = pivotPosition - shot.yawTarget();
    // When both points coincide there is no direction, so world forward stands in.
    if (engine::SqrMagnitude(away) == 0.0f)
        away = engine::Vector3(0.0f, 0.0f, 1.0f);
    const float yaw = engine::EulerFromQuaternion(engine::QuaternionLookRotation(away)).y;
    // The getters give 0.5 at rest, so an untouched stick reads these ranges at 0.5, not at their
    // start.
    const float pitch = s.pivotPitch + s.pitchModRange.GetValue(CameraPitchInputController::GetPitch());
    const float pan = s.basePivotYaw + s.yawModRange.GetValue(CameraPitchInputController::GetPan());
    return engine::QuaternionFromEuler({pitch, yaw - pan, s.pivotRoll});
}

// The extra turn from the arm's direction toward the look-at point, split into yaw and pitch so
// that each has its own limit and strength. A point 40 degrees to the side with a limit of 30 and
// a combined strength of 0.5 gives a turn of 15.
engine::Quaternion GameCamera::GetLookatRotation(const CameraShot::SnapShot& shot) const
{
    const engine::Quaternion identity = engine::QuaternionIdentity();
    const engine::Transform* camTransform = cameraTransform();
    const engine::Transform* arm = offset.Get();
    if (shot.lookAtStrength() <= 0.0f || !camTransform || !arm)
        return identity;
    const CameraSettings& s = shot.cameraSettings();
    // Taken in the arm's space, because the result is used as the camera's local rotation under
    // the arm.
    const engine::Vector3 d = arm->InverseTransformDirection(shot.lookAt() - camTransform->GetPosition());
    const engine::Vector3 flat(d.x, 0.0f, d.z);
    // The horizontal length serves as the forward part, so pitch is measured as if the yaw were
    // already made: d = (3, 5, 4) gives (0, 5, 5), which is 45 degrees up.
    const engine::Vector3 upDown(0.0f, d.y, engine::Magnitude(flat));
    // A direction of zero length has no rotation to turn toward.
    const engine::Quaternion yawRot =
        engine::SqrMagnitude(flat) > 0.0f
            ? engine::RotateTowards(identity, engine::QuaternionLookRotation(flat), s.lookAtMaxYaw)
            : identity;
    const engine::Quaternion pitchRot =
        engine::SqrMagnitude(upDown) > 0.0f
            ? engine::RotateTowards(identity, engine::QuaternionLookRotation(upDown), s.lookAtMaxPitch)
            : identity;
    return engine::Slerp(identity, yawRot, s.lookAtStrengthYaw * shot.lookAtStrength()) *
           engine::Slerp(identity, pitchRot, s.lookAtStrengthPitch * shot.lookAtStrength());
}

// The pivot moves before it turns, since the desired rotation depends on its position. The
// listener and the focus target come after the zoom and framing step because they read where the
// camera ended up.
void GameCamera::UpdateCameraWithShot(const CameraShot::SnapShot& shot)
{
    engine::Transform* pivotTransform = pivot.Get();
    engine::Transform* arm = offset.Get();
    engine::Camera* camera = cam.Get();
    if (!pivotTransform || !arm || !camera)
    {
        // Logged once per spell of missing parts, not every frame; a complete rig arms the message
        // again.
        if (!reportedMissingParts)
            engine::LogErrorFormat(this, "GameCamera needs its camera, pivot and offset; not placing it");
        reportedMissingParts = true;
        return;
    }
    reportedMissingParts = false;

    const CameraSettings& s = shot.cameraSettings();
    const float dt = engine::Time::GetDeltaTime();
    const bool inPlay = engine::Application::IsPlaying();

    // Pivot position. The damping is switched by the tracking time but paced by the axes time.
    if (s.trackingPosDampSeconds > 0.0f && inPlay)
        pivotTransform->SetPosition(
            engine::Lerp(pivotTransform->GetPosition(), shot.focus(), DampRatio(dt, s.axesDampSeconds)));
    else
        pivotTransform->SetPosition(shot.focus());

    // Pivot rotation, damped and then limited in speed.
    const engine::Quaternion desired = CalculateDesiredRotation(shot);
    engine::Quaternion rotation = desired;
    if (inPlay)
    {
        const engine::Quaternion current = pivotTransform->GetRotation();
        if (s.axesDampSeconds > 0.0f)
            rotation = engine::Slerp(current, desired, DampRatio(dt, s.axesDampSeconds));
        // A limit of 90 degrees per second and a frame of 0.02 s allow a turn of 1.8 degrees.
        const float limit = s.rotationSpeedLimit * dt;
        if (engine::Angle(current, rotation) > limit)
            rotation = engine::RotateTowards(current, rotation, limit);
    }
    pivotTransform->SetRotation(rotation);

    UpdateZoomAndFraming(shot, dt, inPlay);
    UpdateAudioListener(shot);

    if (updateBokeh)
        UpdateBokeh(s);
    if (updateDOF)
        UpdateDepthOfField(s, inPlay);

    dontRenderBehindDistance = kDontRenderBehindBase + s.dontRenderBehindDistanceOffsetFrom15;
    // Slides the tracking target from the focus along the camera's view; a positive offset puts it
    // farther away. The depth mask and the focus puller work from this transform.
    if (engine::Transform* focusTarget = cameraTrackingTargetTransform.Get())
        focusTarget->SetPosition(shot.focus() + cameraTransform()->GetForward() * s.bokehFocusOffset);
}

// Sets the arm's direction, length and field of view first, then the camera's shift and look-at
// turn, which depend on them.
void GameCamera::UpdateZoomAndFraming(const CameraShot::SnapShot& shot, float dt, bool inPlay)
{
    const CameraSettings& s = shot.cameraSettings();
    engine::Transform* pivotTransform = pivot.Get();
    engine::Transform* arm = offset.Get();
    engine::Camera* camera = cam.Get();

    // The arm end looks back at the pivot, its roll undoing the pivot's.
    const engine::Vector3 toPivot = pivotTransform->GetPosition() - arm->GetPosition();
    // An arm end standing on the pivot has no direction to look in, so it keeps its rotation.
    if (engine::SqrMagnitude(toPivot) > 0.0f)
    {
        arm->SetRotation(engine::QuaternionLookRotation(toPivot, arm->GetUp()));
        engine::Vector3 euler = arm->GetEulerAngles();
        euler.z = -pivotTransform->GetEulerAngles().z;
        arm->SetEulerAngles(euler);
    }

    float distance = s.baseCameraDistance + s.zoomModRange.GetValue(CameraPitchInputController::GetPitch());
    float fov = s.cameraFieldOfView;
    if (camera->GetPixelWidth() < camera->GetPixelHeight())
    {
        const float aspect = camera->GetAspect();
        const PortraitFOVSettings* table = activeFOVMultiplier ? &*activeFOVMultiplier : nullptr;
        const float portrait = PortraitFOVUtils::ConvertFOVToPortrait(
            table, StageTimeManager::GetTime(TimeType::StageTime), fov, aspect);
        // Two blends in turn: the converted value against fov / aspect, then that against the
        // shot's horizontal value. With fov 30, aspect 0.5, the square rule at 1, a horizontal
        // value of 40 and a weight of 0.5, 60 and 80 blend to 70.
        fov = engine::Mathf::Lerp(engine::Mathf::Lerp(portrait, fov / aspect, s.useMinimumSquareRule),
                                  s.portraitHorizontalFOV / aspect, s.weightForHorzFOV);
    }
    if (inPlay && s.axesDampSeconds > 0.0f)
    {
        // Damping starts from the arm's and the camera's actual values, so a new shot continues
        // from the present view. The two velocities must persist between frames.
        distance = engine::Mathf::SmoothDamp(arm->GetLocalPosition().z, distance, smoothDampingZoomVelocity,
                                             s.axesDampSeconds, engine::Mathf::Infinity, dt);
        fov = engine::Mathf::SmoothDamp(camera->fieldOfView, fov, smoothDampingFovVelocity, s.axesDampSeconds,
                                        engine::Mathf::Infinity, dt);
    }
    camera->fieldOfView = fov;
    // The near plane moves out with the camera: a ratio of 0.1 gives 0.2 at distance 2, while
    // distance 0.3 is held at 0.05. A distance of 0 or less leaves the plane as it was.
    if (distance > 0.0f)
        camera->nearClipPlane = engine::Mathf::Max(kMinimumNearClip, distance * s.nearClipDistanceRatio);

    // Dolly, then keep the arm end within the shot's distance of the yaw target.
    arm->SetLocalPosition({0.0f, 0.0f, distance});
    // With limits of 2 and 10, an arm end 12 from the yaw target is pulled in to 10 along the same
    // line. Squares are compared, so the root is taken just when a limit is broken.
    const engine::Vector3 fromYaw = arm->GetPosition() - shot.yawTarget();
    const float squared = engine::SqrMagnitude(fromYaw);
    const float nearest = s.minMaxDistanceFromYaw.Min();
    const float farthest = s.minMaxDistanceFromYaw.Max();
    // On the yaw target itself there is no direction to push out along.
    if (squared > 0.0f && (squared < nearest * nearest || squared > farthest * farthest))
    {
        const float length = engine::Mathf::Clamp(std::sqrt(squared), nearest, farthest);
        arm->SetPosition(shot.yawTarget() + engine::Normalized(fromYaw) * length);
    }

    // Must come before the look-at turn, which is worked out from the camera's position after this
    // shift.
    UpdateCameraFraming(shot, distance, dt, inPlay);

    engine::Transform* camTransform = camera->GetTransform();
    const engine::Quaternion lookAt = GetLookatRotation(shot);
    // A speed of 3 and a frame of 0.02 s close 6 percent of the remaining turn.
    if (inPlay)
        camTransform->SetLocalRotation(engine::Slerp(camTransform->GetLocalRotation(), lookAt,
                                                     engine::Mathf::Clamp01(s.lookAtLerpSpeed * dt)));
    else
        camTransform->SetLocalRotation(lookAt);
}

// Shifts the camera sideways and up by fractions of the visible area, so the subject keeps its
// place on screen as zoom or field of view changes.
void GameCamera::UpdateCameraFraming(const CameraShot::SnapShot& shot, float distance, float dt, bool inPlay)
{
    const CameraSettings& s = shot.cameraSettings();
    engine::Camera* camera = cam.Get();
    engine::Transform* camTransform = camera->GetTransform();
    const float aspect = camera->GetAspect();
    const float lateral = s.baseCameraLateralOffset + (aspect < 1.0f ? s.portraitLateralOffset : 0.0f);
    // Times the half-angle tangent this is the view's full height at the arm's length. Distance 10
    // and 60 degrees give about 11.5, so a vertical offset of 0.1 moves the camera by about 1.15.
    const float height = 2.0f * distance;

    // Runs first, so that the wander offset added below is this frame's.
    if (inPlay)
        UpdateNoise(s, dt);

    const float currentTan = HalfFovTan(camera->fieldOfView);
    const float shotTan = HalfFovTan(s.cameraFieldOfView);
    // Added to both candidates, so the blend between them passes wander and shake on at full
    // strength.
    const engine::Vector3 added = currentWanderOffset + shakeOffset;
    const engine::Vector3 onScreen = engine::Vector3(lateral * height * currentTan * aspect,
                                                     s.baseCameraVerticalOffset * height * currentTan, 0.0f) +
                                     added;
    // Uses the shot's own field of view and the fixed aspect, so this candidate does not depend on
    // the real screen or on the damped zoom.
    const engine::Vector3 onSquare = engine::Vector3(lateral * height * shotTan * kLandscapeAspect,
                                                     s.baseCameraVerticalOffset * height * shotTan, 0.0f) +
                                     added;
    const engine::Vector3 target = engine::Lerp(onScreen, onSquare, s.useMinimumSquareRule);
    if (inPlay && s.axesDampSeconds > 0.0f)
        camTransform->SetLocalPosition(
            engine::Lerp(camTransform->GetLocalPosition(), target, DampRatio(dt, s.axesDampSeconds)));
    else
        camTransform->SetLocalPosition(target);
}

// Rotation wander goes straight onto the camera, while position wander is kept in
// `currentWanderOffset` for the framing step to add.
void GameCamera::UpdateNoise(const CameraSettings& settings, float dt)
{
    engine::Transform* camTransform = cameraTransform();
    CameraNoiseMovement& wander = noise();
    const engine::Vector3 previousRotation = wander.rotation;
    wander.Update(dt, settings);
    // The camera's rotation persists between frames, so just the change is added: a wander going
    // from 0.2 to 0.3 turns it by 0.1. Adding the full value would pile up.
    camTransform->SetLocalEulerAngles(camTransform->GetLocalEulerAngles() + wander.rotation -
                                      previousRotation);
    // Follows the noise slowly: a frame of 0.02 s closes 1 percent of the gap.
    currentWanderOffset =
        engine::Lerp(currentWanderOffset, wander.position, engine::Mathf::Clamp01(dt * kWanderFollowRate));
}

// Gives the main camera's children when this rig drives that camera, else an empty list, so other
// rigs leave those children alone. Unset references are skipped.
std::vector<engine::Camera*> GameCamera::ChildCamerasWhenMain() const
{
    std::vector<engine::Camera*> children;
    const CameraMain* main = CameraMain::instance();
    if (!main || main->cam.Get() != cam.Get())
        return children;
    for (const engine::Ref<engine::Camera>& child : main->childCameras)
    {
        if (engine::Camera* camera = child.Get())
            children.push_back(camera);
    }
    return children;
}

// Sets the shot's f-number and focal length, then mirrors them to the child cameras together with
// the focus distance and transform already on the effect, so that the layers blur alike.
void GameCamera::UpdateBokeh(const CameraSettings& s)
{
    engine::BokehDepthOfField* bokeh = cam->GetComponent<engine::BokehDepthOfField>();
    if (!bokeh)
        return;
    bokeh->fNumber = s.bokehFStop;
    bokeh->focalLength = s.bokehFocalLength;
    for (engine::Camera* child : ChildCamerasWhenMain())
    {
        if (engine::BokehDepthOfField* copy = child->GetComponent<engine::BokehDepthOfField>())
        {
            copy->focalDistance = bokeh->focalDistance;
            copy->focalTransform = bokeh->focalTransform;
            copy->fNumber = bokeh->fNumber;
            copy->focalLength = bokeh->focalLength;
        }
    }
}

void GameCamera::UpdateDepthOfField(const CameraSettings& s, bool inPlay)
{
    engine::PostProcessingController* controller = cam->GetComponent<engine::PostProcessingController>();
    if (!controller)
        return;
    // The shot gives the focal length in metres; the effect stack takes millimetres.
    const float focalLength = s.bokehFocalLength * 1000.0f;
    // In play the values go to the controller's own settings and its child copies. Outside play
    // they go to the profile instead, and the focus puller is pointed at the tracking target.
    if (inPlay)
    {
        controller->depthOfField.focalLength = focalLength;
        controller->depthOfField.aperture = s.bokehFStop;
        for (engine::Camera* child : ChildCamerasWhenMain())
        {
            if (engine::PostProcessingController* copy =
                    child->GetComponent<engine::PostProcessingController>())
            {
                copy->depthOfField.focalLength = controller->depthOfField.focalLength;
                copy->depthOfField.aperture = controller->depthOfField.aperture;
            }
        }
        return;
    }
    if (engine::PostProcessProfile* profile = controller->profile.Get())
    {
        profile->depthOfField.focalLength = focalLength;
        profile->depthOfField.aperture = s.bokehFStop;
    }
    if (engine::FocusPuller* puller = cam->GetComponent<engine::FocusPuller>())
    {
        puller->target = cameraTrackingTargetTransform;
        puller->offset = 0.0f;
    }
}

// Puts the listener on the line from the focus to the camera, at most `audioDistFromTarget` from
// the focus. With a reach of 5, a camera 20 away puts it at 5, and a camera 3 away leaves it at
// the camera.
void GameCamera::UpdateAudioListener(const CameraShot::SnapShot& shot)
{
    engine::Transform* listener = _audioListener.Get();
    if (!listener)
        return;
    const float reach = shot.cameraSettings().audioDistFromTarget;
    engine::Vector3 fromFocus = cameraTransform()->GetPosition() - shot.focus();
    const float length = engine::Magnitude(fromFocus);
    // With this allowed, a camera 3 away has the listener pushed out behind it to the full 5. The
    // length test avoids dividing by 0.
    if (allowListenerBehindCamera && length > 0.0f && length < reach)
        fromFocus *= reach / length;
    // A negative reach counts as 0, which puts the listener on the focus.
    fromFocus = engine::ClampMagnitude(fromFocus, engine::Mathf::Max(0.0f, reach));
    listener->SetPosition(shot.focus() + fromFocus);
}

}  // namespace holms
