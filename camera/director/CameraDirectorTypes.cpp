/*
 * Makes the components that steer or feed the camera director known to the type registry, so that
 * content files can name them. Their headers only forward-declare the types their references point
 * at; the rig, spline and target-weight includes bring in headers beyond the registered
 * components' own.
 */
#include "camera/director/CameraDirectorTypes.h"

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/director/CameraController.h"
#include "camera/director/SetCameraLayerWeight.h"
#include "camera/director/SetCameraWeights.h"
#include "camera/director/SplineCameraDeltas.h"
#include "camera/director/TimeCanvas.h"
#include "camera/rig/CameraPitchInputController.h"
#include "camera/rig/GameCamera.h"
#include "engine/content/TypeRegistry.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/CameraTargetWeight.h"

namespace holms
{
void RegisterCameraDirectorTypes()
{
    REGISTER_COMPONENT(TimeCanvas);
    REGISTER_COMPONENT(CameraController);
    REGISTER_COMPONENT(SplineCameraDeltas);
    REGISTER_COMPONENT(SetCameraLayerWeight);
    REGISTER_COMPONENT(SetCameraWeights);
    REGISTER_COMPONENT(ApplyCameraDeltaSettings);
}

}  // namespace holms
