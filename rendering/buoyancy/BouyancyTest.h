#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "rendering/buoyancy/WorldBouyancy.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// A tool grid of floating markers that shows the sampled waves: every frame each marker takes the water
/// height and tilt under it from its own sampler.
class BouyancyTest : public engine::Behaviour
{
public:
    void Update() override;
    /// Rebuilds the grid of `rows` × `cols` markers when its layout changed (a tool step).
    void UpdateLayout();

    template <class V>
    void Fields(V& v)
    {
        v("blueprint", blueprint);
        v("tx", tx);
        v("rows", rows);
        v("cols", cols);
        v("spacing", spacing);
        v("worldBouyancy", worldBouyancy);
        v("transformPos", transformPos);
        v("translatePower", translatePower);
        v("rotPower", rotPower);
        v("nameFormat", nameFormat);
        v("lastHash", lastHash);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("rows", rows, 0, kMaxRowsOrCols);
        bounds("cols", cols, 0, kMaxRowsOrCols);
    }

    static constexpr int32_t kMaxRowsOrCols = 100;

    engine::Ref<engine::Blueprint> blueprint;
    std::vector<engine::Ref<engine::Transform>> tx;
    int32_t rows = 10;
    int32_t cols = 10;
    engine::Vector2 spacing{1.0f, 1.0f};
    WorldBouyancy worldBouyancy;
    engine::Vector2 transformPos{1.0f, 1.0f};
    float translatePower = 1.0f;
    float rotPower = 1.0f;
    std::string nameFormat = "Float_{0:000}.{1:000}";
    int32_t lastHash = 0;
};

}  // namespace holms
