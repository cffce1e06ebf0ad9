/*
 * Lays text out flat with the cached generator, then moves each vertex onto a circle.
 * OnPopulateMesh scales the generated vertices to UI units, passes them through BendPosition and
 * emits them four at a time as quads.
 */
#include "ui/text/CurvedText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace holms
{
void CurvedText::OnPopulateMesh(engine::VertexHelper& mesh)
{
    mesh.Clear();
    builtText = text;
    if (!font.Get())
        return;
    // Held on while the generator runs, so a font texture rebuilt by Populate does not call back
    // into this text; every path from here must clear it again.
    disableFontTextureRebuiltCallback = true;
    engine::TextGenerator& generator = GetCachedTextGenerator();
    generator.Populate(text, GetGenerationSettings(GetRect().GetSize()));
    const float unitsPerPixel = 1.0f / GetPixelsPerUnit();
    const std::vector<engine::UIVertex>& verts = generator.GetVerts();
    // The generator's last quad is the end of the text, not a character.
    const int count = generator.GetVertexCount() - 4;
    for (int i = 0; i < count; ++i)
    {
        engine::UIVertex& slot = m_TempVerts[static_cast<size_t>(i % 4)];
        slot = verts[static_cast<size_t>(i)];
        const engine::Vector3 position = slot.position * unitsPerPixel;
        slot.position = BendPosition(position.x, position.y, position.z);
        if (i % 4 == 3)
            mesh.AddUIVertexQuad(m_TempVerts);
    }
    disableFontTextureRebuiltCallback = false;
}

engine::Vector3 CurvedText::BendPosition(float x, float y, float z)
{
    constexpr float kPi = std::numbers::pi_v<float>;
    radius = std::max(kMinRadius, radius);
    // The circumference cancels out, leaving x / radius radians: with radius 10, x = 10 is one
    // radian. An angleOffset of 0.5 adds a quarter turn.
    float angle = (x / (radius * 2.0f * kPi)) * 2.0f * kPi + angleOffset * kPi;
    float side = 1.0f;
    if (flip)
    {
        side = -1.0f;
        angle = kPi - angle;
    }
    const engine::Vector2 direction{std::sin(angle), std::cos(angle)};
    const engine::Vector2 bent =
        direction * radius + direction * ((y + baseLineOffset) * heightMultiplier * side);
    return {bent.x, bent.y, z};
}

}  // namespace holms
