#include "rendering/RenderingTypes.h"
#include "rendering/EpicColourTinter.h"

#include "engine/content/TypeRegistry.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Highlighter.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/SpriteRenderer.h"
#include "rendering/AnimateSpriteSheet.h"
#include "rendering/CameraTextures.h"
#include "rendering/ChildRendererMaterials.h"
#include "rendering/ClippableObject.h"
#include "rendering/AnimateSpriteSheet.h"
#include "rendering/BouyancyParticleTrigger.h"
#include "rendering/BouyancyTakeoverAfterPhysics.h"
#include "rendering/BouyancyTest.h"
#include "rendering/FakeBouyancy.h"
#include "rendering/DontVertexPaintObject.h"
#include "rendering/EnableSceneObjectsOnGraphicsQuality.h"
#include "rendering/FogController.h"
#include "rendering/GraphicsQualityManager.h"
#include "rendering/InertMaterialComponents.h"
#include "rendering/LightFlicker.h"
#include "rendering/LightingOverrides.h"
#include "rendering/Lightning.h"
#include "rendering/LightningFlicker.h"
#include "rendering/MaterialColourFade.h"
#include "rendering/MaterialInstanceColourers.h"
#include "rendering/MeshRendererQualitySwitching.h"
#include "rendering/MeshTools.h"
#include "rendering/NearCameraCulling.h"
#include "rendering/PaintBucketColourProvider.h"
#include "rendering/PaintBucketSplashColours.h"
#include "rendering/ParticleAnimControl.h"
#include "rendering/PerformanceLight.h"
#include "rendering/PropertyBlockController.h"
#include "rendering/RenderTextureUpdateResolution.h"
#include "rendering/RendererChildMaterialProperties.h"
#include "rendering/RendererMaterialProperties.h"
#include "rendering/RendererMaterialPropertyData.h"
#include "rendering/RendererMaterialPropsWithGlobals.h"
#include "rendering/ResolutionManager.h"
#include "rendering/ResolutionScale.h"
#include "rendering/SceneGlobals.h"
#include "rendering/SceneLightingController.h"
#include "rendering/SceneLightingSettings.h"
#include "rendering/SkyboxController.h"
#include "rendering/TileMaterial.h"
#include "rendering/ToonPlanarReflection.h"
#include "rendering/VertexDataCache.h"
#include "rendering/VertexPaintColourGroup.h"
#include "rendering/VertexPaintController.h"
#include "rendering/VertexPaintGroup.h"
#include "rendering/VertexPaintLayerStackSerialized.h"
#include "rendering/VertexPaintObject.h"
#include "rendering/VertexPaintStorage.h"
#include "rendering/WorldBouyancyController.h"
#include "rendering/animators/SpriteAnimators.h"
#include "rendering/animators/UVAnimators.h"
#include "rendering/effects/ApplyPostProcessingEffect.h"
#include "rendering/effects/ChangeColorGradeDepthCurve.h"
#include "rendering/effects/DesaturationDepthMaskEffect.h"
#include "rendering/effects/DesaturationEffectController.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/effects/VHSRewindFilter.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "rendering/lines/SimpleVectorLineList.h"
#include "rendering/outline/HighlightInteractiveObject.h"
#include "rendering/outline/InteractiveOutlineManager.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/outline/OutlineSettings.h"
#include "rendering/particles/ParticleComponents.h"
#include "rendering/stencil/StencilBlocker.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "rendering/stencil/StencilTarget.h"

namespace holms
{
void RegisterRenderingTypes()
{
    REGISTER_COMPONENT(ResolutionManager);
    REGISTER_COMPONENT(engine::Camera);
    // Materials are data assets of the content folder: shader values by name (engine/render/Material.h).
    REGISTER_DATA_ASSET(engine::Material);
    // Textures and meshes too: a material's texture slots and the mesh renderers name them by path.
    REGISTER_DATA_ASSET(engine::Texture);
    REGISTER_DATA_ASSET(engine::Mesh);
    REGISTER_COMPONENT(engine::SkinnedMeshRenderer);
    REGISTER_COMPONENT(engine::MeshRenderer);
    REGISTER_COMPONENT(engine::SpriteRenderer);
    REGISTER_COMPONENT(StencilSystem::StencilSystemRenderer);
    REGISTER_COMPONENT(StencilSystem::StencilTarget);
    REGISTER_COMPONENT(StencilSystem::StencilBlocker);
    REGISTER_COMPONENT(engine::HighlightingRenderer);
    REGISTER_COMPONENT(engine::Highlighter);
    REGISTER_COMPONENT(engine::PostProcessLayer);
    REGISTER_COMPONENT(engine::ColorGradingEffect);
    REGISTER_COMPONENT(PostProcessingEffect);
    REGISTER_COMPONENT(ApplyPostProcessingEffect);
    REGISTER_COMPONENT(DesaturationEffectController);
    REGISTER_COMPONENT(DesaturationDepthMaskEffect);
    REGISTER_COMPONENT(VHSRewindFilter);
    REGISTER_DATA_ASSET(OutlineSettings);
    REGISTER_COMPONENT(ObjectOutliner);
    REGISTER_COMPONENT(InteractiveObjectOutline);
    REGISTER_COMPONENT(InteractiveOutlineManager);
    REGISTER_COMPONENT(HighlightInteractiveObject);
    REGISTER_COMPONENT(RendererMaterialProperties);
    REGISTER_COMPONENT(RendererMaterialPropsWithGlobals);
    REGISTER_COMPONENT(RendererChildMaterialProperties);
    REGISTER_COMPONENT(PropertyBlockController);
    REGISTER_COMPONENT(engine::MeshFilter);
    REGISTER_COMPONENT(VertexPaintObject);
    REGISTER_COMPONENT(VertexPaintGroup);
    REGISTER_COMPONENT(VertexDataCache);
    REGISTER_COMPONENT(VertexPaintController);
    REGISTER_COMPONENT(DontVertexPaintObject);
    REGISTER_COMPONENT(engine::Light);
    REGISTER_COMPONENT(engine::Skybox);
    REGISTER_COMPONENT(SceneLightingController);
    REGISTER_COMPONENT(FogController);
    REGISTER_COMPONENT(SkyboxController);
    REGISTER_COMPONENT(EpicColourTinter);
    REGISTER_COMPONENT(ParticleAnimControl);
    REGISTER_COMPONENT(AnimateSpriteSheet);
    REGISTER_COMPONENT(WorldBouyancyController);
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
    REGISTER_COMPONENT(LineRendererCircle);
    REGISTER_COMPONENT(LineRendererCircleSegment);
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
    REGISTER_COMPONENT(IgnoreSortingLayerExposedParent);
    REGISTER_COMPONENT(ChildRendererMaterialSettings);
    REGISTER_COMPONENT(LerpAllMaterialValues);
    REGISTER_COMPONENT(LerpShaderColours);
    REGISTER_COMPONENT(MaterialInstance);
    REGISTER_COMPONENT(SetMaterialFloat);
    REGISTER_COMPONENT(VertexColor);
    REGISTER_COMPONENT(CullObjectsNearCamera);
    REGISTER_COMPONENT(LightningChain);
    REGISTER_COMPONENT(LightningBuildup);
    REGISTER_COMPONENT(PerParticleDistanceGradient);
    REGISTER_COMPONENT(ParticleCloudColour);
    REGISTER_COMPONENT(ParticleCloudColourLerp);
    REGISTER_COMPONENT(SetChildCloudAlpha);
    REGISTER_COMPONENT(TriggerParticleSystem);
    REGISTER_COMPONENT(BlueprintParticles);
    REGISTER_COMPONENT(ParticleLoopPrewarm);
    REGISTER_COMPONENT(ParticlePoolManager);
    REGISTER_COMPONENT(TrailRendererLocal);
    REGISTER_COMPONENT(SceneLightingHardwareController);
    REGISTER_COMPONENT(OverrideSceneLightDirection);
    REGISTER_COMPONENT(OceanMaterialOverride);
    REGISTER_COMPONENT(OverrideLightColour);
    REGISTER_COMPONENT(OverrideSpriteColour);
    REGISTER_COMPONENT(OverrideParticleColour);
    REGISTER_COMPONENT(SunAnimator);
    REGISTER_COMPONENT(LightController);
    REGISTER_COMPONENT(AmbientLightController);
    REGISTER_DATA_ASSET(LightmappingSettingsData);
    REGISTER_COMPONENT(FogStencilBox);
    REGISTER_COMPONENT(FogBugFixerUpperer);
    REGISTER_COMPONENT(SkyboxFade);
    REGISTER_COMPONENT(ManualSkyboxClear);
    REGISTER_COMPONENT(ShadowProjector);
    REGISTER_COMPONENT(FoliageObstacleBending);
    REGISTER_COMPONENT(CustomPlaneValuesToShader);
    REGISTER_COMPONENT(SnapshotCameraTexture);
    REGISTER_COMPONENT(SnapshotCameraTextureRenderer);
    REGISTER_COMPONENT(RenderDepthOnScreen);
    REGISTER_COMPONENT(DepthTexture);
    REGISTER_COMPONENT(ShaderTextureFromCamera);
    REGISTER_COMPONENT(DOFCamera);
    REGISTER_COMPONENT(engine::RawImage);
    REGISTER_COMPONENT(MeshBakeChildren);
    REGISTER_DATA_ASSET(MeshGradientBaker);
    REGISTER_DATA_ASSET(MeshData);
    REGISTER_COMPONENT(AddArbitraryTriangleToMesh);
    REGISTER_COMPONENT(ChildMeshCombiner);
    REGISTER_COMPONENT(GrassCombiner);
    REGISTER_COMPONENT(GrassScaleLock);
    REGISTER_COMPONENT(StaticBatchRoot);
    REGISTER_COMPONENT(FindCollisionMeshesForHeirarchy);
    REGISTER_COMPONENT(GetGradientMesh);
    REGISTER_COMPONENT(ReverseNormals);
    REGISTER_COMPONENT(VertexPaintControllerReference);
    REGISTER_DATA_ASSET(VertexPaintSerializedMeshes);
    REGISTER_DATA_ASSET(VertexPaintStorageCache);
    REGISTER_COMPONENT(VertexPaintStorageCacheInstance);
    REGISTER_COMPONENT(VertexPaintEditorBehaviour);
    REGISTER_COMPONENT(DontRenderInFrontOfCamera);
    // Buoyancy on the ocean's waves.
    REGISTER_COMPONENT(FakeBouyancy);
    REGISTER_COMPONENT(BouyancyTakeoverAfterPhysics);
    REGISTER_COMPONENT(BouyancyParticleTrigger);
    REGISTER_COMPONENT(BouyancyTest);
}

}  // namespace holms
