/*
 * Enters the photo camera and the pinch reader in the type registry, in one call for this folder.
 */
#include "ui/share/UIShareTypes.h"

#include "camera/CameraMain.h"
#include "engine/content/TypeRegistry.h"
#include "ui/share/CaptureShareCamera.h"
#include "ui/share/PinchInputModule.h"

namespace holms
{
void RegisterUIShareTypes()
{
    REGISTER_COMPONENT(CaptureShareCamera);
    REGISTER_COMPONENT(PinchInputModule);
}

}  // namespace holms
