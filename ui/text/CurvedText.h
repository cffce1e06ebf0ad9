#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"

namespace holms
{
/// A text bent along a circle around its rectangle's origin: a glyph's x becomes an arc length on the
/// circle and its y a distance outwards from it.
class CurvedText : public engine::Text
{
public:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
    /// The bent position of a vertex given in UI units. Clamps `radius` to at least 0.1 in place.
    engine::Vector3 BendPosition(float x, float y, float z);

    template <class V>
    void Fields(V& v)
    {
        Text::Fields(v);
        v("radius", radius);
        v("angleOffset", angleOffset);
        v("baseLineOffset", baseLineOffset);
        v("heightMultiplier", heightMultiplier);
        v("flip", flip);
    }

    static constexpr float kMinRadius = 0.1f;

    float radius = 10.0f;
    /// Where the text starts on the circle, in half turns (1 is π) from the top, clockwise.
    float angleOffset = 0.0f;
    float baseLineOffset = 0.0f;
    float heightMultiplier = 1.0f;
    /// Reads the text inside the circle, mirrored about the vertical.
    bool flip = false;

private:
    std::array<engine::UIVertex, 4> m_TempVerts{};
};

}  // namespace holms
