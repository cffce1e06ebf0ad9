#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace holms
{
class EndBeacon;

/// Places the constellation, per level, at a stored pose near the level's end beacon: at the start of
/// a level where the previous level's beacon stood, and once the level's beacon is lit, at its own.
class HolmConstellationPositionManager : public engine::Behaviour
{
public:
    /// A world pose.
    struct PositionData
    {
        template <class V>
        void Fields(V& v)
        {
            v("position", position);
            v("rotation", rotation);
        }

        /// "[p:{0}, r:{1}]".
        std::string ToString() const;

        engine::Vector3 position{0.0f};
        /// Euler angles, degrees.
        engine::Vector3 rotation{0.0f};
    };

    void Start() override;
    void OnDestroy() override;

    /// Places the constellation at the entry, held to the list; nothing for an empty list.
    void PlaceAt(int32_t index);

    template <class V>
    void Fields(V& v)
    {
        v("transformForHolm", transformForHolm);
    }

    /// Indexed by the level's position in its memory.
    std::vector<PositionData> transformForHolm{PositionData{engine::Vector3(0.0f, 100.0f, 0.0f)}};

private:
    void OnBeaconLit(EndBeacon* beacon);

    bool subscribed = false;
};

}  // namespace holms
