/*
 * Enters a long run of rendering classes into the type registry, using one macro for components
 * and another for data assets. The function is a flat list with no branches or state of its own,
 * and the headers above must declare each class it names. Part of the list overlaps with
 * RegisterRenderingTypes and RegisterRenderingAnimatorsTypes, so a change to a shared class name
 * has to be made in each list that carries it.
 */
#include "rendering/RenderingTypes.h"
#include "rendering/RenderingTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterMoreRenderingTypes()
{
    REGISTER_COMPONENT(LineRendererCircle);
    REGISTER_COMPONENT(LineRendererCircleSegment);
    // From here to IgnoreSortingLayerExposedParent the list names the same eleven types, in the
    // same order, as the end of RegisterRenderingAnimatorsTypes.
    REGISTER_COMPONENT(AnimatedUVs);
    REGISTER_COMPONENT(RotateUVs);
    REGISTER_COMPONENT(VelocityMaterialOffset);
    REGISTER_COMPONENT(OscilloscopeWaveAnimator);
    REGISTER_COMPONENT(SinewaveTextureRenderer);
    REGISTER_COMPONENT(AnimationCurveAnimator);
    REGISTER_COMPONENT(AnimationCurveAnimatorFlowControl);
    REGISTER_COMPONENT(RotateSprite);
    // This line covers the type alone. The "Begin" message that scene events call is registered in
    // RegisterRenderingAnimatorsTypes, so that function is still needed for fades started by name.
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
    // Data assets take their own macro. When adding a line, choose the macro by what the class is,
    // not by its neighbours, because the two kinds are mixed in this list.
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
    // RawImage belongs to the engine namespace, so it needs the qualifier that the other entries
    // do without.
    REGISTER_COMPONENT(engine::RawImage);
    // The ten types from here to ReverseNormals, leaving out MeshData, are also named directly in
    // RegisterRenderingTypes.
    REGISTER_COMPONENT(MeshBakeChildren);
    REGISTER_DATA_ASSET(MeshGradientBaker);
    REGISTER_DATA_ASSET(MeshData);
    REGISTER_COMPONENT(AddArbitraryTriangleToMesh);
    REGISTER_COMPONENT(ChildMeshCombiner);
    REGISTER_COMPONENT(GrassCombiner);
    REGISTER_COMPONENT(GrassScaleLock);
    REGISTER_COMPONENT(StaticBatchRoot);
    // The argument is the class itself, so its spelling has to follow the declaration exactly,
    // here and in the Bouyancy entries.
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
