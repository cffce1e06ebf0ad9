/*
 * Registers the sprite, UV and curve animators, then binds one method to a message name. Type and
 * message registration are separate steps, so another method that scene events should call by name
 * needs its own line at the end.
 */
#include "rendering/animators/RenderingAnimatorsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "rendering/animators/AnimateSpriteSheet.h"
#include "rendering/animators/AnimateSpriteSheetStageTime.h"
#include "rendering/animators/SpriteAnimators.h"
#include "rendering/animators/UVAnimators.h"

namespace holms
{
void RegisterRenderingAnimatorsTypes()
{
    // Derives from AnimateSpriteSheet, yet needs its own entry because content can name either
    // class.
    REGISTER_COMPONENT(AnimateSpriteSheetStageTime);
    REGISTER_COMPONENT(AnimateSpriteSheet);
    REGISTER_COMPONENT(AnimatedUVs);
    REGISTER_COMPONENT(RotateUVs);
    REGISTER_COMPONENT(VelocityMaterialOffset);
    REGISTER_COMPONENT(OscilloscopeWaveAnimator);
    REGISTER_COMPONENT(SinewaveTextureRenderer);
    REGISTER_COMPONENT(AnimationCurveAnimator);
    REGISTER_COMPONENT(AnimationCurveAnimatorFlowControl);
    REGISTER_COMPONENT(RotateSprite);
    REGISTER_COMPONENT(FadeSpriteRenderers);
    REGISTER_COMPONENT(SortingLayerExposed);
    // SortingLayerExposed looks for this component on child renderers and leaves those that have
    // it alone.
    REGISTER_COMPONENT(IgnoreSortingLayerExposedParent);
    // What scene events call by name.
    engine::Messages::Register<FadeSpriteRenderers>("Begin", &FadeSpriteRenderers::Begin);
}

}  // namespace holms
