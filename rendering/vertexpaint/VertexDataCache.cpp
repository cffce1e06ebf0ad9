/*
 * Copies a shared mesh's geometry into arrays saved with the component and later builds separate
 * meshes from them. Vertex colours are not among the copied arrays.
 */
#include "rendering/vertexpaint/VertexDataCache.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"

namespace holms
{
void VertexDataCache::Cache()
{
    auto* filter = GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    // Covers both a missing filter and a filter without a mesh; arrays cached earlier stay as they
    // were.
    if (!mesh)
    {
        engine::LogError("This method requires a mesh filter!", this);
        return;
    }
    vertices = mesh->vertices;
    normals = mesh->normals;
    tangents = mesh->tangents;
    uv1 = mesh->uv;
    uv2 = mesh->uv2;
    triangles = mesh->triangles;
}

std::unique_ptr<engine::Mesh> VertexDataCache::GetMeshInstance() const
{
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->vertices = vertices;
    mesh->normals = normals;
    mesh->tangents = tangents;
    mesh->uv = uv1;
    mesh->uv2 = uv2;
    mesh->triangles = triangles;
    return mesh;
}

}  // namespace holms
