#include "camera/rig/CameraRigTypes.h"

#include "camera/rig/CameraPitchInputController.h"
#include "camera/rig/ChangeColorGradeDepthCurve.h"
#include "camera/rig/GameCamera.h"
#include "camera/rig/NearCameraCulling.h"
#include "camera/rig/ShakeCameraFromAnimation.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCameraRigTypes()
{
    REGISTER_COMPONENT(ChangeColorGradeDepthCurve);
    REGISTER_COMPONENT(CullObjectsNearCamera);
    REGISTER_COMPONENT(DontRenderInFrontOfCamera);
    REGISTER_COMPONENT(GameCamera);
    REGISTER_COMPONENT(CameraPitchInputController);
    REGISTER_COMPONENT(ShakeCameraFromAnimation);
    // The portrait table follows the loaded level whether or not a rig exists yet.
    GameCamera::SubscribeToLevelChanges();
}

}  // namespace holms
