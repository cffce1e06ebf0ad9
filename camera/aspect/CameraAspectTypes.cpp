/*
 * Registers the aspect components with the content type registry. The plain data classes beside
 * them, CameraAllowableAspectRatio and PortraitFOVSettings, derive from no behaviour and have no
 * line here.
 */
#include "camera/aspect/CameraAspectTypes.h"

#include "camera/aspect/AdjustCameraFovForAspectRatio.h"
#include "camera/aspect/OverrideCameraAspectRatio.h"
#include "camera/aspect/PortraitXOffsetAnimation.h"
#include "camera/aspect/UICamera.h"
#include "camera/aspect/UICameraCanvas.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCameraAspectTypes()
{
    REGISTER_COMPONENT(OverrideCameraAspectRatio);
    REGISTER_COMPONENT(AdjustCameraFovForAspectRatio);
    REGISTER_COMPONENT(PortraitXOffsetAnimation);
    REGISTER_COMPONENT(UICamera);
    REGISTER_COMPONENT(UICameraCanvas);
}

}  // namespace holms
