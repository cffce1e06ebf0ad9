/*
 * Starting point for registering the rendering types: it enters the mesh tools itself, then calls
 * one registration function for each of ten sub-folders. The sub-folder calls are written out by
 * hand, so a new folder's types stay unregistered until its header is included and its function is
 * called here.
 */
#include "rendering/RenderingTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/MeshTools.h"
#include "rendering/animators/RenderingAnimatorsTypes.h"
#include "rendering/buoyancy/RenderingBuoyancyTypes.h"
#include "rendering/effects/RenderingEffectsTypes.h"
#include "rendering/lighting/RenderingLightingTypes.h"
#include "rendering/lines/RenderingLinesTypes.h"
#include "rendering/materials/RenderingMaterialsTypes.h"
#include "rendering/outline/RenderingOutlineTypes.h"
#include "rendering/quality/RenderingQualityTypes.h"
#include "rendering/stencil/RenderingStencilTypes.h"
#include "rendering/vertexpaint/RenderingVertexpaintTypes.h"

namespace holms
{
void RegisterRenderingTypes()
{
    REGISTER_COMPONENT(MeshBakeChildren);
    // The one data asset among these mesh entries, hence the different macro.
    REGISTER_DATA_ASSET(MeshGradientBaker);
    REGISTER_COMPONENT(AddArbitraryTriangleToMesh);
    REGISTER_COMPONENT(ChildMeshCombiner);
    REGISTER_COMPONENT(GrassCombiner);
    REGISTER_COMPONENT(GrassScaleLock);
    REGISTER_COMPONENT(StaticBatchRoot);
    REGISTER_COMPONENT(FindCollisionMeshesForHeirarchy);
    REGISTER_COMPONENT(GetGradientMesh);
    REGISTER_COMPONENT(ReverseNormals);
    // This call does more than register types: it also makes FadeSpriteRenderers::Begin callable
    // by name.
    RegisterRenderingAnimatorsTypes();
    RegisterRenderingBuoyancyTypes();
    RegisterRenderingEffectsTypes();
    RegisterRenderingLightingTypes();
    RegisterRenderingLinesTypes();
    RegisterRenderingMaterialsTypes();
    RegisterRenderingOutlineTypes();
    RegisterRenderingQualityTypes();
    RegisterRenderingStencilTypes();
    RegisterRenderingVertexpaintTypes();
}

}  // namespace holms
