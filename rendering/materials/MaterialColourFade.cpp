/*
 * Drives one material colour from an animated alpha: enabling saves the current colour, an update
 * writes a blend only when alpha has moved, and disabling puts the saved colour back.
 */
#include "rendering/materials/MaterialColourFade.h"

#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"

namespace holms
{
namespace
{
int ColourId()
{
    static const int id = engine::Shader::PropertyToID(MaterialColourFade::kColourName);
    return id;
}
}  // namespace

void MaterialColourFade::OnEnable()
{
    if (engine::Material* material = target.Get(); material && material->HasProperty(ColourId()))
        original = material->GetColor(ColourId());
}

void MaterialColourFade::Update()
{
    engine::Material* material = target.Get();
    if (!engine::Mathf::Approximately(alpha, lastAlpha) && material && material->HasProperty(ColourId()))
        material->SetColor(ColourId(), engine::Lerp(colourA, colourB, engine::Mathf::Clamp01(alpha)));
    // lastAlpha starts at 0, so an alpha resting at 0 from the start triggers no write.
    lastAlpha = alpha;
}

void MaterialColourFade::OnDisable()
{
    if (engine::Material* material = target.Get(); material && material->HasProperty(ColourId()))
        material->SetColor(ColourId(), original);
}

}  // namespace holms
