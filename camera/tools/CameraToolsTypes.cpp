/*
 * Makes the camera tool components known to the type registry, so it has to run before content
 * that names one of them is loaded.
 */
#include "camera/tools/CameraToolsTypes.h"

#include "camera/tools/DebugCamera.h"
#include "camera/tools/DrawCameraGizmoOnCamera.h"
#include "camera/tools/EditorIntroCameraPreview.h"
#include "camera/tools/LerpCameras.h"
#include "camera/tools/TrailerTimeManager.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCameraToolsTypes()
{
    REGISTER_COMPONENT(TrailerTimeManager);
    REGISTER_COMPONENT(EditorIntroCameraPreview);
    REGISTER_COMPONENT(DrawCameraGizmoOnCamera);
    REGISTER_COMPONENT(LerpCameras);
    REGISTER_COMPONENT(DebugCamera);
}

}  // namespace holms
