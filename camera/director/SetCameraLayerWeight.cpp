/*
 * Pushes its weight through the director's static setter, so it holds no director reference.
 */
#include "camera/director/SetCameraLayerWeight.h"

#include "camera/director/CameraController.h"

namespace holms
{
void SetCameraLayerWeight::Update()
{
    CameraController::SetPriorityOfLayer(priorityLayer, layerWeight);
}

}  // namespace holms
