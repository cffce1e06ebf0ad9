/*
 * Cross-checks a saved layer stack against the object map and logs what is missing; neither side
 * is changed.
 */
#include "rendering/vertexpaint/VertexPaintLayerStackSerialized.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "rendering/vertexpaint/VertexPaintObjectMap.h"

namespace holms
{
bool VertexPaintLayerStackSerialized::TestAll(const VertexPaintObjectMap& objectMap) const
{
    bool complete = true;
    for (const VertexCacheReference& entry : vertexCache)
    {
        if (objectMap.Contains(entry.uuid))
            continue;
        engine::LogError(engine::Format("VertexPaintGroup objectlist does NOT contain [{0}]", entry.uuid),
                         this);
        // There is no early return, so one call logs all the misses. An unmapped identifier
        // painted in three layers is logged three times by the second loop.
        complete = false;
    }
    for (const VertexPaintLayer& layer : stack.layers)
    {
        for (const VertexPaintVertexData& data : layer.paintData)
        {
            if (objectMap.Contains(data.GUID))
                continue;
            engine::LogError(engine::Format("VertexPaintGroup stack does NOT contain [{0}]", data.GUID),
                             this);
            complete = false;
        }
    }
    return complete;
}

}  // namespace holms
