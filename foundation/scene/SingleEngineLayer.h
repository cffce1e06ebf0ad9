#pragma once

#include <cstdint>

namespace holms
{
/// The index of one engine layer, as a field that content can set.
class SingleEngineLayer
{
public:
    int32_t LayerIndex() const { return m_LayerIndex; }
    /// Stores the index when it lies in 1 to 31; any other value (0 included) leaves the layer unchanged.
    void Set(int32_t index)
    {
        if (index >= 1 && index <= 31)
            m_LayerIndex = index;
    }
    /// The layer mask with only this layer's bit set; the shift count is the index modulo 32 (its low five
    /// bits), so a stored index outside 0 to 31 still gives a single bit.
    int32_t Mask() const { return static_cast<int32_t>(1u << (static_cast<uint32_t>(m_LayerIndex) & 31u)); }

    template <class V>
    void Fields(V& v)
    {
        v("m_LayerIndex", m_LayerIndex);
    }

    int32_t m_LayerIndex = 0;
};

}  // namespace holms
