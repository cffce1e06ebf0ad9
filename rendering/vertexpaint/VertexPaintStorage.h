#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "foundation/behaviours/SceneSingletonBehaviour.h"
#include "foundation/scene/AssetReferences.h"
#include "rendering/vertexpaint/VertexPaintController.h"
#include "rendering/vertexpaint/VertexPaintGroup.h"
#include "rendering/vertexpaint/VertexPaintLayerStackSerialized.h"
#include "rendering/vertexpaint/VertexPaintStorageObject.h"

// Where vertex paint is kept between editing sessions. The run time only carries these; the editor's
// paint tools fill them.

namespace holms
{
/// The scene's link to its vertex-paint controller asset, by the asset's editor identifier.
class VertexPaintControllerReference : public SceneSingletonBehaviour<VertexPaintControllerReference>
{
public:
    using VertexPaintControllerRef = ObjectGUIDReference<VertexPaintController>;

    template <class V>
    void Fields(V& v)
    {
        v("vertexPaintController", vertexPaintController);
    }

    VertexPaintControllerRef vertexPaintController;
};

/// Baked mesh copies kept with a scene.
class VertexPaintSerializedMeshes : public engine::DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("prefix", prefix);
        v("meshRefs", meshRefs);
    }

    std::string prefix;
    std::vector<engine::Ref<engine::Mesh>> meshRefs;
};

/// A layer stack with the storage assets and vertex caches that belong to it.
class VertexPaintStorageCache : public VertexPaintStorageObject
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("layerStack", layerStack);
        v("storageObjects", storageObjects);
        v("vertexCache", vertexCache);
    }

    engine::Ref<VertexPaintLayerStackSerialized> layerStack;
    std::vector<engine::Ref<VertexPaintStorageObject>> storageObjects;
    std::vector<engine::Ref<VertexPaintStorageObject>> vertexCache;
};

/// Links a storage cache to the group it fills.
class VertexPaintStorageCacheInstance : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("isDirty", isDirty);
        v("vertexPaintStorageCache", vertexPaintStorageCache);
        v("vertexPaintGroup", vertexPaintGroup);
    }

    bool isDirty = false;
    engine::Ref<VertexPaintStorageCache> vertexPaintStorageCache;
    engine::Ref<VertexPaintGroup> vertexPaintGroup;
};

/// Hides its object from the editor's views; nothing at run time.
class VertexPaintEditorBehaviour : public engine::Behaviour
{
};

/// Raised by operations that need a painted object made dynamic first.
class VertexPaintObjectNotDynamicException : public std::logic_error
{
public:
    VertexPaintObjectNotDynamicException()
        : std::logic_error(
              "Method called requires VertexPaint Object to be dynamic. Set "
              "VertexPaintObject.isDynamic to true before calling this method.")
    {
    }
};

}  // namespace holms
