#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "foundation/scene/AssetReferences.h"
#include "rendering/vertexpaint/VertexPaintBlendMode.h"
#include "rendering/vertexpaint/VertexPaintLayer.h"
#include "rendering/vertexpaint/VertexPaintLayerStackSerialized.h"
#include "rendering/vertexpaint/VertexPaintObjectMap.h"

namespace holms
{
class VertexPaintObject;

/// A set of painted objects and the baked layer of their colours, which it writes into each object's
/// own mesh: by itself when it wakes or starts (as `autoApply` says), or on request. In play the
/// editing data (layer stack, vertex cache) is dropped at the first application.
class VertexPaintGroup : public engine::Behaviour
{
public:
    using SerializedLayerStackReference = EditorPathReference<VertexPaintLayerStackSerialized>;

    /// The vertex positions an object had when it joined, kept for editing.
    struct VertexCacheEntry
    {
        engine::Ref<VertexPaintObject> object;
        std::vector<engine::Vector3> vertices;
    };

    void Awake() override;
    void Start() override;

    /// Drops the editing data, bakes the paint layer when there is none, and gives each painted object
    /// that still exists its colours from it.
    void Apply();
    /// The layer stack, made (one empty layer, with a warning) when there is none.
    VertexPaintLayerStack& layerStack();
    /// The baked layer, else the stack's merged layer.
    VertexPaintLayer GetPaintLayer();
    /// Moves every object this group shares with the target from this group's colours to the target's
    /// over `time` seconds, all objects together, ending in the first frame in which all are done. Host
    /// it on this group, so that it ends with the group.
    engine::Routine BlendTo(engine::Ref<VertexPaintGroup> target, float time);

    /// Adds a live painted object that has a mesh and is not in the group yet (one without a mesh is
    /// reported).
    void AddColorer(VertexPaintObject* object);
    void RemoveColorer(VertexPaintObject* object);
    std::vector<VertexPaintObject*> GetVertexPaintObjects() { return colorers.GetCleanList(); }
    /// Writes the baked colours of the painted objects below the group's objects into their tangents.
    void ApplyToTangents();
    /// Paints the objects straight from the layer stack rather than the baked layer: every enabled
    /// layer is merged into each object's colour and coverage builders (from transparent black), then
    /// each object takes its built colours.
    void ApplyProgressive();

    template <class V>
    void Fields(V& v)
    {
        v("colorers", colorers);
        v("layerStackSavedVersion", layerStackSavedVersion);
        v("_layerStackReference", _layerStackReference);
        v("autoApply", autoApply);
        v("autoLoadInEditor", autoLoadInEditor);
        v("paintLayer", paintLayer);
    }

    VertexPaintObjectMap colorers;
    std::int32_t layerStackSavedVersion = 0;
    /// The editable layers, present only while editing data is loaded.
    std::optional<VertexPaintLayerStack> _layerStack;
    std::vector<VertexCacheEntry> _vertexCache;
    /// Where the editable layers are stored; read by the editor only.
    SerializedLayerStackReference _layerStackReference;
    AutoApplySchedule autoApply = AutoApplySchedule::OnStart;
    bool autoLoadInEditor = false;
    /// The baked merged layer the game applies.
    std::optional<VertexPaintLayer> paintLayer;
};

}  // namespace holms
