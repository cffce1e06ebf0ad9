/*
 * Enters the effect components in the type registry through one explicit call, so registration
 * happens when the caller chooses and not during static initialisation.
 */
#include "rendering/effects/RenderingEffectsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/effects/CameraTextures.h"
#include "rendering/effects/DesaturationDepthMaskEffect.h"
#include "rendering/effects/DesaturationEffectController.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/effects/RenderTextureUpdateResolution.h"
#include "rendering/effects/VHSEffectOnRewind.h"
#include "rendering/effects/VHSRewindFilter.h"

namespace holms
{
// A new component needs a line here and its header included above, because the macro is given the
// type itself. Plain helpers such as MainCameraObject are not components and stay off the list.
void RegisterRenderingEffectsTypes()
{
    REGISTER_COMPONENT(VHSEffectOnRewind);
    REGISTER_COMPONENT(RenderTextureUpdateResolution);
    REGISTER_COMPONENT(PostProcessingEffect);
    REGISTER_COMPONENT(DesaturationEffectController);
    REGISTER_COMPONENT(DesaturationDepthMaskEffect);
    REGISTER_COMPONENT(VHSRewindFilter);
    REGISTER_COMPONENT(SnapshotCameraTexture);
    REGISTER_COMPONENT(SnapshotCameraTextureRenderer);
    REGISTER_COMPONENT(RenderDepthOnScreen);
    REGISTER_COMPONENT(DepthTexture);
    REGISTER_COMPONENT(ShaderTextureFromCamera);
    REGISTER_COMPONENT(DOFCamera);
}

}  // namespace holms
