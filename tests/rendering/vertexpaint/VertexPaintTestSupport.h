#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "rendering/vertexpaint/VertexPaintObject.h"

namespace vertex_paint_test
{
/// A source mesh of `count` vertices along x, with texture coordinates and no colours.
inline std::unique_ptr<engine::Mesh> SourceMesh(const std::string& name, int count)
{
    auto mesh = std::make_unique<engine::Mesh>(name);
    for (int i = 0; i < count; ++i)
    {
        mesh->vertices.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        mesh->uv.emplace_back(static_cast<float>(i) / static_cast<float>(count), 0.0f);
    }
    return mesh;
}

/// A scene object drawing `source` with a painted-object component on it.
inline holms::VertexPaintObject* PaintedObject(const std::string& name, engine::Mesh* source,
                                               engine::GameObject* parent = nullptr)
{
    engine::GameObject* object =
        parent ? engine::GameObject::Create(name, parent->GetTransform()) : engine::GameObject::Create(name);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(source);
    object->AddComponent<engine::MeshRenderer>();
    return object->AddComponent<holms::VertexPaintObject>();
}

inline std::vector<engine::Color> Filled(int count, const engine::Color& colour)
{
    return std::vector<engine::Color>(static_cast<size_t>(count), colour);
}

}  // namespace vertex_paint_test
