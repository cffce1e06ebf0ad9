#pragma once

#include <array>

#include "camera/director/CameraPriorityLayer.h"

namespace holms
{
/// The weight (0..1) of each priority layer from `Default` to `AltFocus`: how strongly that layer's
/// shots blend in. Layer 9 (`Timeline`) and anything above has no entry: it reads 1 and ignores writes.
class CameraShotPriorityStack
{
public:
    static constexpr int kLayerCount = 9;

    float Get(CameraPriorityLayer layer) const;
    /// Layers 9 and above are ignored.
    void Set(CameraPriorityLayer layer, float weight);
    float operator[](CameraPriorityLayer layer) const { return Get(layer); }

    int Length() const { return kLayerCount; }
    int Count() const { return kLayerCount; }
    std::array<float, kLayerCount>& RawData() { return layerWeights; }
    const std::array<float, kLayerCount>& RawData() const { return layerWeights; }

    template <class V>
    void Fields(V& v)
    {
        v("layerWeights", layerWeights);
    }

    std::array<float, kLayerCount> layerWeights{};
};

}  // namespace holms
