/*
 * Sends its layer's weight to the camera controller on every update.
 */
#include "camera/SetCameraLayerWeight.h"

#include "camera/CameraController.h"

namespace holms
{
void SetCameraLayerWeight::Update()
{
    CameraController::SetPriorityOfLayer(priorityLayer, layerWeight);
}

}  // namespace holms
