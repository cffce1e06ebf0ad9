#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace holms
{
/// Rewrites two floats and two colours, by property name, on every renderer of a list each late frame,
/// one block per renderer.
class PropertyBlockController : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    /// A block slot per renderer: the slots are made anew (empty) when their count differs.
    void ValidateList();
    /// For each renderer: its block made when missing, cleared, filled by `AssignValues` and handed over.
    void UpdateValues();
    /// Float 1, float 2, colour 3, colour 4, in this order; each skipped when its key is empty.
    void AssignValues(engine::MaterialPropertyBlock& block) const;
    static void AssignFloat(engine::MaterialPropertyBlock& block, std::string_view key, float value);
    static void AssignColour(engine::MaterialPropertyBlock& block, std::string_view key,
                             const engine::Color& colour);

    template <class V>
    void Fields(V& v)
    {
        v("rendererList", rendererList);
        v("_1_floatKey", _1_floatKey);
        v("_1_floatValue", _1_floatValue);
        v("_2_floatKey", _2_floatKey);
        v("_2_floatValue", _2_floatValue);
        v("_3_colourKey", _3_colourKey);
        v("_3_clourValue", _3_clourValue);
        v("_4_colourKey", _4_colourKey);
        v("_4_clourValue", _4_clourValue);
    }

    std::vector<engine::Ref<engine::Renderer>> rendererList;
    /// One per renderer, owned; made by `ValidateList`, not stored.
    std::vector<std::optional<engine::MaterialPropertyBlock>> blockList;
    std::string _1_floatKey;
    float _1_floatValue = 0.0f;
    std::string _2_floatKey;
    float _2_floatValue = 0.0f;
    std::string _3_colourKey;
    engine::Color _3_clourValue = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    std::string _4_colourKey;
    engine::Color _4_clourValue = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
};

}  // namespace holms
