/*
 * Enters a fixed list of rendering components and data assets in the content type registry. The
 * list runs as one straight sequence when RegisterLightingAndMaterialTypes is called; nothing here
 * registers a type before that.
 */
#include "rendering/RenderingTypes.h"
#include "rendering/RenderingTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterLightingAndMaterialTypes()
{
    // Engine types need their namespace spelled out, since the function sits in holms; the names
    // without a prefix are looked up from there.
    REGISTER_COMPONENT(engine::Light);
    REGISTER_COMPONENT(engine::Skybox);
    REGISTER_COMPONENT(SceneLightingController);
    REGISTER_COMPONENT(FogController);
    REGISTER_COMPONENT(SkyboxController);
    REGISTER_COMPONENT(EpicColourTinter);
    REGISTER_COMPONENT(ParticleAnimControl);
    REGISTER_COMPONENT(AnimateSpriteSheet);
    REGISTER_COMPONENT(WorldBouyancyController);
    // These five are data assets, not behaviours attached to objects, so they take the other
    // macro. A new type needs the macro that fits its base: EpicColourTinter, for one, derives
    // from Behaviour and is registered as a component.
    REGISTER_DATA_ASSET(RendererMaterialPropertyData);
    REGISTER_DATA_ASSET(ResolutionScale);
    REGISTER_DATA_ASSET(VertexPaintColourGroup);
    REGISTER_DATA_ASSET(VertexPaintLayerStackSerialized);
    REGISTER_DATA_ASSET(SceneLightingSettings);
    REGISTER_COMPONENT(GraphicsQualityManager);
    REGISTER_COMPONENT(ToonPlanarReflection);
    REGISTER_COMPONENT(engine::DevicePerformanceRating);
    REGISTER_COMPONENT(EnableSceneObjectsOnGraphicsQuality);
    REGISTER_COMPONENT(MeshRendererQualitySwitching);
    REGISTER_COMPONENT(PerformanceLight);
    REGISTER_COMPONENT(ChangeColorGradeDepthCurve);
    REGISTER_COMPONENT(RenderTextureUpdateResolution);
    REGISTER_COMPONENT(ClippableObject);
    REGISTER_COMPONENT(ChildMaterialBlockProperties);
    REGISTER_COMPONENT(LerpChildRendererMaterials);
    REGISTER_COMPONENT(MultiObjectColourer);
    REGISTER_COMPONENT(ChildRendererNamedColours);
    REGISTER_COMPONENT(SetAllChildMaterials);
    REGISTER_COMPONENT(PaintBucketColourProvider);
    REGISTER_COMPONENT(MaterialColourFade);
    REGISTER_COMPONENT(TileMaterial);
    REGISTER_COMPONENT(PaintBucketSplashColours);
    REGISTER_COMPONENT(TextureScale);
    REGISTER_COMPONENT(IncrementRenderQueue);
    REGISTER_COMPONENT(ColorGroupArray);
    REGISTER_COMPONENT(LightFlicker);
    REGISTER_COMPONENT(LightningFlicker);
    REGISTER_COMPONENT(ScreenSpaceLines);
    REGISTER_COMPONENT(ScreenSpaceLinesManager);
    REGISTER_COMPONENT(SimpleVectorLineList);
}

}  // namespace holms
