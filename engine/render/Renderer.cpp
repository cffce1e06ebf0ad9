#include "engine/render/Renderer.h"

namespace engine
{
Material* Renderer::GetSharedMaterial() const
{
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Material* material)
{
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(material);
    else
        sharedMaterials.front() = material;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    propertyBlock = block;
    ++propertyBlockSetCount;
}

}  // namespace engine
