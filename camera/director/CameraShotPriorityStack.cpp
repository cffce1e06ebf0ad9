/*
 * Guards the weight table by index: a layer below 0 reads 0, one past the table reads 1, and a
 * write to either is dropped. Weights are stored unclamped.
 */
#include "camera/director/CameraShotPriorityStack.h"

namespace holms
{
float CameraShotPriorityStack::Get(CameraPriorityLayer layer) const
{
    const int index = static_cast<int>(layer);
    if (index < 0)
        return 0.0f;
    return index < kLayerCount ? layerWeights[static_cast<size_t>(index)] : 1.0f;
}

void CameraShotPriorityStack::Set(CameraPriorityLayer layer, float weight)
{
    const int index = static_cast<int>(layer);
    if (index >= 0 && index < kLayerCount)
        layerWeights[static_cast<size_t>(index)] = weight;
}

}  // namespace holms
