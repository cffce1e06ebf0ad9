/*
 * Condenses the line settings into one number for spotting changes. Equal settings give equal
 * hashes, but different ones can collide, so a match is no proof of equality.
 */
#include "rendering/lines/ConstellationLineData.h"

#include <bit>

namespace holms
{
namespace
{
uint32_t HashOf(float value)
{
    // Both zeros hash alike, as they compare equal.
    return value == 0.0f ? 0u : std::bit_cast<uint32_t>(value);
}

uint32_t HashOf(bool value)
{
    return value ? 1u : 0u;
}

uint32_t HashOf(int32_t value)
{
    return static_cast<uint32_t>(value);
}

uint32_t HashOf(const engine::Color& colour)
{
    // The shifts keep equal channels from cancelling out: a plain XOR would hash every grey whose
    // alpha equals its channels to 0.
    return HashOf(colour.r) ^ (HashOf(colour.g) << 2) ^ (HashOf(colour.b) >> 2) ^ (HashOf(colour.a) >> 1);
}

// Order counts: entry hashes 1, 2 give 33, while 2, 1 give 63. An empty list gives 0.
template <class T>
uint32_t HashOfList(const std::vector<T>& list)
{
    uint32_t h = 0;
    for (const T& entry : list)
        h = h * 31u + static_cast<uint32_t>(entry.GetHashCode());
    return h;
}
}  // namespace

int32_t ConstellationLineData::GetDataHash() const
{
    const engine::Material* material = lineMaterial.Get();
    uint32_t h = material ? static_cast<uint32_t>(material->GetInstanceID()) : 0u;
    // Unsigned arithmetic makes the overflow wrap, which signed integers would not guarantee.
    for (const uint32_t value : {HashOf(lineWidth), HashOf(useScreenSpace), HashOf(useGlobalWidth),
                                 HashOf(lineColor), HashOf(cornerVerts), HashOf(endVerts),
                                 HashOfList(materialProperties), HashOfList(lerpMaterialsProperties)})
        h = h * 31u + value;
    return static_cast<int32_t>(h);
}

}  // namespace holms
