#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "rendering/vertexpaint/VertexPaintBlendMode.h"
#include "rendering/vertexpaint/VertexPaintVertexData.h"

namespace holms
{
class IVertexPaintIdentifier;
class VertexPaintObject;

/// One layer of vertex paint: the paint of each object it covers, and how it blends over the layers
/// below it.
struct VertexPaintLayer
{
    /// Blends every paint data of `layer` into this layer's paint of the same object (made when
    /// missing, filled with `baseColour` and no coverage), with `layer`'s blend mode, opacity and masks.
    void Merge(const VertexPaintLayer& layer, const engine::Color& baseColour);
    /// The first paint data of the identified object, or null. Valid until the list changes.
    VertexPaintVertexData* Get(const IVertexPaintIdentifier* identifier);
    /// Gives every painted object that still exists its colours from this layer.
    void Apply() const;

    /// The object's paint data, made (one zero colour and zero coverage per colour of its mesh) when
    /// missing; null for a missing object.
    VertexPaintVertexData* GetOrCreate(VertexPaintObject* object);
    /// Removes every paint data of the object.
    void Remove(const IVertexPaintIdentifier* identifier);
    VertexPaintLayer Clone() const { return *this; }
    /// Every colour of each object's paint data becomes the colour, every coverage 1.
    void Flood(std::span<VertexPaintObject* const> objects, const engine::Color& colour);
    /// Removes paint data that covers nothing.
    void CleanZeroTransparency();
    /// Removes paint data whose object is missing or painted earlier in the list.
    void Sanitize();
    /// Removes paint data whose object is missing or not among the given ones.
    void Sanitize(std::span<VertexPaintObject* const> objects);

    template <class V>
    void Fields(V& v)
    {
        v("foldout", foldout);
        v("name", name);
        v("tag", tag);
        v("paintData", paintData);
        v("blendMode", blendMode);
        v("enabled", enabled);
        v("opacity", opacity);
        v("maskR", maskR);
        v("maskG", maskG);
        v("maskB", maskB);
        v("maskA", maskA);
        v("selectedColor", selectedColor);
    }

    bool foldout = false;
    std::string name = "Layer";
    std::int32_t tag = 0;
    std::vector<VertexPaintVertexData> paintData;
    VertexPaintBlendMode blendMode = VertexPaintBlendMode::Opaque;
    bool enabled = true;
    float opacity = 1.0f;
    bool maskR = true;
    bool maskG = true;
    bool maskB = true;
    bool maskA = true;
    std::int32_t selectedColor = 0;
};

/// The layers of a vertex-paint group, bottom first. A new stack holds one new layer.
struct VertexPaintLayerStack
{
    VertexPaintLayerStack() : layers(1) {}

    /// A copy of `base` (or a new, empty layer) with every enabled layer merged in, bottom first, over
    /// transparent black.
    VertexPaintLayer GetMergedLayer(const VertexPaintLayer* base = nullptr) const;
    /// The enabled layers in order. Valid until the list changes.
    std::vector<const VertexPaintLayer*> GetActiveLayers() const;

    void Clear() { layers.clear(); }
    VertexPaintLayerStack Clone() const { return *this; }
    void NewLayer() { layers.emplace_back(); }
    /// The layers become their one merged layer.
    void Collapse();
    void Sanitize();
    void Sanitize(std::span<VertexPaintObject* const> objects);

    template <class V>
    void Fields(V& v)
    {
        v("layers", layers);
        v("currentLayer", currentLayer);
    }

    std::vector<VertexPaintLayer> layers;
    /// The layer being edited.
    std::int32_t currentLayer = 0;
};

}  // namespace holms
