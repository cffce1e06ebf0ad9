/*
 * Reads the aspect through the singleton; an instance without a camera component also gives 0.
 */
#include "camera/aspect/UICamera.h"

namespace holms
{
float UICamera::GetAspect()
{
    const UICamera* uiCamera = instance();
    const engine::Camera* camera = uiCamera ? uiCamera->Camera() : nullptr;
    return camera ? camera->GetAspect() : 0.0f;
}

}  // namespace holms
