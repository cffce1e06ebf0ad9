/*
 * Makes the follower components known to the type registry, so that content files can name them,
 * and binds one message name to a method. The binding lets a sender reach `CopySceneCamera` by the
 * text "TrackCamera" without knowing the class, so that text must stay in step with the content
 * that sends it.
 */
#include "camera/followers/CameraFollowersTypes.h"

#include "camera/followers/CameraFacing.h"
#include "camera/followers/CenterTransform.h"
#include "camera/followers/CopySceneCamera.h"
#include "camera/followers/LookAtCamera.h"
#include "camera/followers/MimicCameraRotation.h"
#include "camera/followers/MimicCameraRotationOnlyYLocalSpace.h"
#include "camera/followers/MimicCameraSettings.h"
#include "camera/followers/MimicCameraTransform.h"
#include "camera/followers/MimicPositionWithOffset.h"
#include "camera/followers/SmoothFollowOffset.h"
#include "camera/followers/SmoothMimicRotation.h"
#include "camera/followers/SmoothSplineFollowOffset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/render/Camera.h"
#include "splines/SplineObject.h"

namespace holms
{
void RegisterCameraFollowersTypes()
{
    REGISTER_COMPONENT(CameraFacing);
    REGISTER_COMPONENT(CenterTransform);
    // The message bound next ends in a method that does nothing for a null camera, or while the
    // component is inactive or disabled, so a sender need not check either.
    REGISTER_COMPONENT(CopySceneCamera);
    // A state machine's "send message" with the camera as its object puts the object where the camera is.
    engine::Messages::Register<CopySceneCamera>("TrackCamera", &CopySceneCamera::TrackCamera);
    REGISTER_COMPONENT(LookAtCamera);
    REGISTER_COMPONENT(MimicCameraRotation);
    REGISTER_COMPONENT(MimicCameraRotationOnlyYLocalSpace);
    REGISTER_COMPONENT(MimicCameraSettings);
    REGISTER_COMPONENT(MimicCameraTransform);
    REGISTER_COMPONENT(MimicPositionWithOffset);
    REGISTER_COMPONENT(SmoothFollowOffset);
    REGISTER_COMPONENT(SmoothMimicRotation);
    REGISTER_COMPONENT(SmoothSplineFollowOffset);
}

}  // namespace holms
