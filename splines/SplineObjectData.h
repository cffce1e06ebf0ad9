#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"

namespace holms
{
/// The movement speeds a spline object can be driven at, by movement-speed index: names for the editor
/// and speeds in world units per unit of the controlling clock, index-aligned.
class SplineObjectData : public engine::DataAsset
{
public:
    static constexpr int MOVEMENTSPEEDINDEX_INVALID = -1;
    static constexpr int MOVEMENTSPEEDINDEX_IDLE = 0;
    static constexpr int MOVEMENTSPEEDINDEX_DEFAULT = 1;

    template <class V>
    void Fields(V& v)
    {
        v("movementSpeedNames", movementSpeedNames);
        v("movementSpeedValues", movementSpeedValues);
    }

    std::vector<std::string> movementSpeedNames{"Idle", "Move"};
    std::vector<float> movementSpeedValues{0.0f, 1.0f};
};

}  // namespace holms
