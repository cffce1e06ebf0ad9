/*
 * Enters the vertex-paint assets and scene components in the engine's type registry through a
 * single call, so that content naming them can be turned into objects. The function keeps no state
 * of its own.
 */
#include "rendering/vertexpaint/RenderingVertexpaintTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/vertexpaint/DontVertexPaintObject.h"
#include "rendering/vertexpaint/VertexDataCache.h"
#include "rendering/vertexpaint/VertexPaintColourGroup.h"
#include "rendering/vertexpaint/VertexPaintController.h"
#include "rendering/vertexpaint/VertexPaintGroup.h"
#include "rendering/vertexpaint/VertexPaintLayerStackSerialized.h"
#include "rendering/vertexpaint/VertexPaintObject.h"
#include "rendering/vertexpaint/VertexPaintStorage.h"

namespace holms
{
void RegisterRenderingVertexpaintTypes()
{
    // The macro follows the type's base: VertexPaintColourGroup derives from engine::DataAsset,
    // whereas VertexDataCache below derives from engine::Behaviour and is registered as a
    // component.
    REGISTER_DATA_ASSET(VertexPaintColourGroup);
    REGISTER_DATA_ASSET(VertexPaintLayerStackSerialized);
    REGISTER_COMPONENT(VertexPaintObject);
    REGISTER_COMPONENT(VertexPaintGroup);
    REGISTER_COMPONENT(VertexDataCache);
    REGISTER_COMPONENT(VertexPaintController);
    REGISTER_COMPONENT(DontVertexPaintObject);
    REGISTER_COMPONENT(VertexPaintControllerReference);
    REGISTER_DATA_ASSET(VertexPaintSerializedMeshes);
    REGISTER_DATA_ASSET(VertexPaintStorageCache);
    REGISTER_COMPONENT(VertexPaintStorageCacheInstance);
    REGISTER_COMPONENT(VertexPaintEditorBehaviour);
}

}  // namespace holms
