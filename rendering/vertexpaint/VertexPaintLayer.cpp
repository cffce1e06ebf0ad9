/*
 * Stores paint per object and flattens stacks of layers into a single one. Merge is the core: it
 * finds or makes the target's entry for an object, then blends the source's colours in with the
 * source's own mode, opacity and masks. GetMergedLayer repeats that for the enabled layers in list
 * order, and Collapse replaces the stack with the outcome. Entries are matched through
 * IVertexPaintIdentifier, while Apply and Flood work on live objects, and the Sanitize methods
 * drop entries that no longer belong.
 */
#include "rendering/vertexpaint/VertexPaintLayer.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "rendering/vertexpaint/IVertexPaintIdentifier.h"
#include "rendering/vertexpaint/VertexPaintObject.h"
#include "rendering/vertexpaint/VertexPaintUtility.h"

namespace holms
{
namespace
{
bool Covers(const std::vector<float>& transparency)
{
    return std::any_of(transparency.begin(), transparency.end(), [](float t) { return t != 0.0f; });
}

bool Contains(std::span<VertexPaintObject* const> objects, const VertexPaintObject* object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}
}  // namespace

void VertexPaintLayer::Merge(const VertexPaintLayer& layer, const engine::Color& baseColour)
{
    // Merging a layer into itself would read colours while writing them, and an added entry could
    // move the list being walked. The copy has another address, so the inner call does not come
    // back here.
    if (&layer == this)
    {
        const VertexPaintLayer copy = layer;
        Merge(copy, baseColour);
        return;
    }
    for (const VertexPaintVertexData& data : layer.paintData)
    {
        VertexPaintVertexData* merged = Get(data.identifier());
        // Get returns null for a null identifier, so paint without one receives an entry of its
        // own instead of mixing with other paint.
        if (!merged)
        {
            VertexPaintVertexData& added = paintData.emplace_back();
            added.colorer = data.colorer;
            added.GUID = data.GUID;
            // Sized from the incoming paint rather than from a mesh, which an identifier need not
            // have.
            added.colors.assign(data.colors.size(), baseColour);
            added.transparency.assign(data.colors.size(), 0.0f);
            merged = &added;
        }
        // The merged pointer is fetched anew for each entry, because emplace_back can move
        // paintData and invalidate an earlier one.
        VertexPaintUtility::MergeColors(merged->colors, merged->transparency, data.colors, data.transparency,
                                        layer.blendMode, layer.opacity, layer.maskR, layer.maskG, layer.maskB,
                                        layer.maskA);
    }
}

VertexPaintVertexData* VertexPaintLayer::Get(const IVertexPaintIdentifier* identifier)
{
    // Paint data of an object that is gone identifies nothing; it never matches, not even another
    // missing object.
    if (!identifier)
        return nullptr;
    for (VertexPaintVertexData& data : paintData)
    {
        const IVertexPaintIdentifier* own = data.identifier();
        if (own && own->IsEqualTo(identifier))
            return &data;
    }
    return nullptr;
}

void VertexPaintLayer::Apply() const
{
    for (const VertexPaintVertexData& data : paintData)
    {
        if (VertexPaintObject* object = data.vertexPaintObject())
            object->SetColors(data.colors);
    }
}

VertexPaintVertexData* VertexPaintLayer::GetOrCreate(VertexPaintObject* object)
{
    if (!object)
        return nullptr;
    if (VertexPaintVertexData* found = Get(object))
        return found;
    engine::Mesh* mesh = object->GetMeshInstance();
    // Without a mesh the new entry has no colours at all, yet it still exists and is found by the
    // next call.
    const size_t count = mesh ? mesh->colors.size() : 0;
    VertexPaintVertexData& added = paintData.emplace_back();
    added.colorer = object;
    added.colors.assign(count, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    added.transparency.assign(count, 0.0f);
    return &added;
}

void VertexPaintLayer::Remove(const IVertexPaintIdentifier* identifier)
{
    std::erase_if(paintData,
                  [identifier](const VertexPaintVertexData& data)
                  {
                      const IVertexPaintIdentifier* own = data.identifier();
                      // A null identifier removes nothing, and entries without an identifier of
                      // their own stay; Sanitize is what clears those whose object is gone.
                      return identifier && own && own->IsEqualTo(identifier);
                  });
}

void VertexPaintLayer::Flood(std::span<VertexPaintObject* const> objects, const engine::Color& colour)
{
    for (VertexPaintObject* object : objects)
    {
        // Objects the layer did not cover yet gain an entry here, so flooding also extends the
        // layer; null objects are skipped.
        VertexPaintVertexData* data = GetOrCreate(object);
        if (!data)
            continue;
        std::fill(data->colors.begin(), data->colors.end(), colour);
        std::fill(data->transparency.begin(), data->transparency.end(), 1.0f);
    }
}

void VertexPaintLayer::CleanZeroTransparency()
{
    // One nonzero coverage is enough to keep an entry: {0, 0, 0.2} stays, while {0, 0, 0} goes. An
    // empty list goes too, as it has nothing that covers.
    std::erase_if(paintData, [](const VertexPaintVertexData& data) { return !Covers(data.transparency); });
}

void VertexPaintLayer::Sanitize()
{
    std::vector<const engine::Object*> seen;
    std::erase_if(paintData,
                  [&seen](const VertexPaintVertexData& data)
                  {
                      const engine::Object* object = data.colorer.Get();
                      // Paint for A, B, A and a missing object is reduced to the first A and B,
                      // the same A entry that Get would return.
                      if (!object || std::find(seen.begin(), seen.end(), object) != seen.end())
                          return true;
                      seen.push_back(object);
                      return false;
                  });
}

void VertexPaintLayer::Sanitize(std::span<VertexPaintObject* const> objects)
{
    std::erase_if(paintData,
                  [objects](const VertexPaintVertexData& data)
                  {
                      const VertexPaintObject* object = data.vertexPaintObject();
                      // An empty span matches nothing, so it clears the layer's paint entirely.
                      return !object || !Contains(objects, object);
                  });
}

VertexPaintLayer VertexPaintLayerStack::GetMergedLayer(const VertexPaintLayer* base) const
{
    VertexPaintLayer result = base ? *base : VertexPaintLayer();
    for (const VertexPaintLayer& layer : layers)
    {
        // Each layer's blend mode and opacity are worked into the colours here. Without a base the
        // result keeps the defaults, Opaque at opacity 1, so they are not applied a second time.
        if (layer.enabled)
            result.Merge(layer, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    return result;
}

std::vector<const VertexPaintLayer*> VertexPaintLayerStack::GetActiveLayers() const
{
    std::vector<const VertexPaintLayer*> active;
    for (const VertexPaintLayer& layer : layers)
    {
        if (layer.enabled)
            active.push_back(&layer);
    }
    return active;
}

void VertexPaintLayerStack::Collapse()
{
    // Merged before the clear, which destroys the sources. Disabled layers do not take part, so
    // their paint is lost.
    VertexPaintLayer merged = GetMergedLayer();
    layers.clear();
    layers.push_back(std::move(merged));
    // One layer remains, so an earlier index such as 2 would point past the end.
    currentLayer = 0;
}

void VertexPaintLayerStack::Sanitize()
{
    for (VertexPaintLayer& layer : layers)
        layer.Sanitize();
}

void VertexPaintLayerStack::Sanitize(std::span<VertexPaintObject* const> objects)
{
    // Each layer is filtered separately; one left without paint stays in the stack, so
    // currentLayer keeps its meaning.
    for (VertexPaintLayer& layer : layers)
        layer.Sanitize(objects);
}

}  // namespace holms
