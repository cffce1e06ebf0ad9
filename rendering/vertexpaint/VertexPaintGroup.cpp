/*
 * Puts layered vertex paint onto the meshes of a group of objects. Apply and ApplyToTangents write
 * from the baked layer, while ApplyProgressive merges the layer stack directly into builders held
 * by the objects. BlendTo takes copies of two groups' layers and moves their shared objects from
 * one to the other over several frames. AddColorer and RemoveColorer keep the object list and the
 * vertex cache in step.
 */
#include "rendering/vertexpaint/VertexPaintGroup.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "rendering/vertexpaint/VertexPaintObject.h"
#include "rendering/vertexpaint/VertexPaintUtility.h"

namespace holms
{
namespace
{
std::vector<engine::Color> ColoursOf(VertexPaintLayer& layer, VertexPaintObject* object, size_t count)
{
    if (const VertexPaintVertexData* data = layer.Get(object))
        return data->colors;
    // An object the layer does not paint counts as transparent black, so a blend fades it in or
    // out; the list still has one entry per mesh colour.
    return std::vector<engine::Color>(count, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}
}  // namespace

void VertexPaintGroup::Awake()
{
    if (autoApply == AutoApplySchedule::OnAwake)
        Apply();
}

void VertexPaintGroup::Start()
{
    if (autoApply == AutoApplySchedule::OnStart)
        Apply();
}

void VertexPaintGroup::Apply()
{
    _layerStack.reset();
    _vertexCache.clear();
    if (!paintLayer)
        paintLayer = layerStack().GetMergedLayer();
    paintLayer->Apply();
}

VertexPaintLayerStack& VertexPaintGroup::layerStack()
{
    if (!_layerStack)
    {
        engine::LogWarning(engine::Format("Creating Fake VertexPaintGroup - {0}", GetName()), this);
        _layerStack.emplace();
    }
    return *_layerStack;
}

VertexPaintLayer VertexPaintGroup::GetPaintLayer()
{
    return paintLayer ? *paintLayer : layerStack().GetMergedLayer();
}

engine::Routine VertexPaintGroup::BlendTo(engine::Ref<VertexPaintGroup> target, float time)
{
    VertexPaintGroup* to = target.Get();
    if (!to)
        co_return;
    // Both layers are copies taken before the first wait, so repainting either group during the
    // blend does not alter its start or end colours.
    VertexPaintLayer startLayer = GetPaintLayer();
    VertexPaintLayer endLayer = to->GetPaintLayer();
    std::vector<VertexPaintUtility::ColourLerp> lerps;
    for (VertexPaintObject* object : colorers.GetCleanList())
    {
        if (!to->colorers.Contains(object))
            continue;
        engine::Mesh* mesh = object->GetMeshInstance();
        const size_t count = mesh ? mesh->colors.size() : 0;
        VertexPaintUtility::ColourLerp& lerp = lerps.emplace_back();
        lerp.object = object;
        lerp.start = ColoursOf(startLayer, object, count);
        lerp.end = ColoursOf(endLayer, object, count);
        lerp.time = time;
    }
    while (true)
    {
        bool running = false;
        for (VertexPaintUtility::ColourLerp& lerp : lerps)
        {
            // Step stands first because || stops at a true left side: with the operands swapped,
            // one running lerp would keep the later ones from advancing in that frame.
            if (!lerp.done)
                running = lerp.Step() || running;
        }
        // Tested before waiting, so a blend with no shared objects ends at once without using a
        // frame.
        if (!running)
            co_return;
        co_await engine::NextFrame{};
    }
}

void VertexPaintGroup::AddColorer(VertexPaintObject* object)
{
    if (!object || object->IsDestroyRequested() || colorers.Contains(object))
        return;
    engine::Mesh* mesh = object->GetMeshInstance();
    if (!mesh)
    {
        engine::LogError(engine::Format("VertexPaint Object is missing a mesh. {0}", object->GetName()),
                         this);
        return;
    }
    colorers.Add(object);
    // Positions are copied at joining, so later changes to the mesh do not reach this entry.
    // RemoveColorer drops it together with the list entry.
    _vertexCache.push_back({object, mesh->vertices});
}

void VertexPaintGroup::RemoveColorer(VertexPaintObject* object)
{
    colorers.Remove(object);
    std::erase_if(_vertexCache,
                  [object](const VertexCacheEntry& entry) { return entry.object.Get() == object; });
}

void VertexPaintGroup::ApplyToTangents()
{
    std::vector<VertexPaintObject*> collected;
    for (VertexPaintObject* object : colorers.GetCleanList())
    {
        for (VertexPaintObject* child : object->GetComponentsInChildren<VertexPaintObject>(true))
        {
            // Objects of the group can be nested, so one child may be found through several
            // parents; the check keeps it from being written twice.
            if (std::find(collected.begin(), collected.end(), child) == collected.end())
                collected.push_back(child);
        }
    }
    // Unlike GetPaintLayer, this stores the merged layer, so a later Apply uses the same bake.
    if (!paintLayer)
        paintLayer = layerStack().GetMergedLayer();
    for (VertexPaintObject* object : collected)
    {
        // Objects without paint in the layer keep the tangents they have.
        if (const VertexPaintVertexData* data = paintLayer->Get(object))
            object->SetTangents(data->colors);
    }
}

void VertexPaintGroup::ApplyProgressive()
{
    const std::vector<VertexPaintObject*> objects = colorers.GetCleanList();
    for (VertexPaintObject* object : objects)
    {
        const size_t count = object->GetDefaultColors().size();
        // The builders live on the object and hold the previous run's result, so they are reset
        // first. An object with 3 default colours starts with 3 transparent blacks and 3 coverages
        // of 0.
        object->colorsBuilder.assign(count, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        object->transparencyBuilder.assign(count, 0.0f);
    }
    // Layers form the outer loop so that each object receives its paint from the bottom layer up,
    // since blending depends on what is already there.
    for (const VertexPaintLayer* layer : layerStack().GetActiveLayers())
    {
        for (const VertexPaintVertexData& data : layer->paintData)
        {
            VertexPaintObject* object = data.vertexPaintObject();
            // Paint of an object outside the group is skipped because its builders were not reset
            // above.
            if (!object || std::find(objects.begin(), objects.end(), object) == objects.end())
                continue;
            VertexPaintUtility::MergeColors(object->colorsBuilder, object->transparencyBuilder, data.colors,
                                            data.transparency, layer->blendMode, layer->opacity, layer->maskR,
                                            layer->maskG, layer->maskB, layer->maskA);
        }
    }
    // Colours are written once, after the last layer, so no half-merged state reaches a mesh. An
    // object no layer painted becomes transparent black.
    for (VertexPaintObject* object : objects)
        object->SetColors(object->colorsBuilder);
}

}  // namespace holms
