/*
 * Turns world scale into texture repeats, so a stretched object shows more tiles instead of larger
 * ones.
 */
#include "rendering/materials/TileMaterial.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace holms
{
void TileMaterial::Update()
{
    const engine::Renderer* renderer = GetComponent<engine::Renderer>();
    engine::Material* material = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (!material)
        return;
    static const int mainTex = engine::Shader::PropertyToID("_MainTex");
    const engine::Vector3 scale = GetTransform()->GetLossyScale();
    // A world scale of (3, 1.5) with scaleToTiles 0.667 gives about (2, 1) repeats; z plays no
    // part.
    material->SetTextureScale(mainTex, engine::Vector2(scale.x * scaleToTiles, scale.y * scaleToTiles));
}

}  // namespace holms
