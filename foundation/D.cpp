/*
 * Draws debug meshes, either at once through Graphics or as gizmos, and builds such meshes from
 * triangles and quads. MeshHolder gathers one colour per position plus triangle indices, and
 * ConstructMesh copies them into a new mesh for each draw, so a holder can be extended and drawn
 * again. The flat-colour and holder draws share the material that debugMaterial creates. SetPass
 * comes just before each DrawMeshNow, which is given no material of its own.
 */
#include "foundation/D.h"

#include "engine/math/MatrixMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace holms
{
using engine::Color;
using engine::Vector3;

namespace
{
// Owns the material; debugMaterial hands out a plain pointer that callers must not delete.
std::unique_ptr<engine::Material> _debugMtl;

const engine::Quaternion kIdentityRotation = engine::QuaternionIdentity();
const Vector3 kUnitScale(1.0f, 1.0f, 1.0f);
}  // namespace

engine::Material* D::debugMaterial()
{
    if (!_debugMtl)
        _debugMtl = std::make_unique<engine::Material>("Custom/VertexColour");
    return _debugMtl.get();
}

void D::Dialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/) {}

void D::DrawMeshGizmo(const engine::Mesh* mesh, const Color& colour)
{
    if (!mesh || mesh->GetVertexCount() == 0)
        return;
    engine::Gizmos::SetColor(colour);
    engine::Gizmos::DrawMesh(*mesh);
}

void D::DebugDraw(const engine::Mesh* mesh, const Color& colour, const Vector3& position)
{
    DebugDraw(mesh, colour, position, kIdentityRotation, kUnitScale);
}

void D::DebugDraw(const engine::Mesh* mesh, const Color& colour, const Vector3& position,
                  const engine::Quaternion& rotation, const Vector3& scale)
{
    if (!mesh)
        return;
    // The source mesh stays untouched: its arrays are copied and every vertex gets the same
    // colour, which the vertex-colour shader then paints evenly.
    engine::Mesh flat;
    flat.vertices = mesh->vertices;
    flat.normals = mesh->normals;
    flat.uv = mesh->uv;
    flat.colors.assign(mesh->vertices.size(), colour);
    flat.triangles = mesh->triangles;
    engine::Material* material = debugMaterial();
    // This changes the shared material, so the queue stays set for later holder draws too.
    material->SetRenderQueue(1);
    material->SetPass(0);
    DebugDraw(&flat, material, position, rotation, scale);
}

void D::DebugDraw(const engine::Mesh* mesh, engine::Material* material, const Vector3& position)
{
    DebugDraw(mesh, material, position, kIdentityRotation, kUnitScale);
}

void D::DebugDraw(const engine::Mesh* mesh, engine::Material* material, const Vector3& position,
                  const engine::Quaternion& rotation, const Vector3& scale)
{
    if (!mesh || !material)
        return;
    material->SetPass(0);
    engine::Graphics::DrawMeshNow(*mesh, engine::Matrix4x4TRS(position, rotation, scale));
}

void D::MeshHolder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colour)
{
    const auto n = static_cast<int32_t>(positions.size());
    const Vector3 up(0.0f, 1.0f, 0.0f);
    // The sign of s tells whether the normal points up or down; a negative one swaps b and c. With
    // a (0,0,0), b (1,0,0) and c (0,0,1) the cross product is (0,-1,0), s is -1 and the stored
    // order is a, c, b. A vertical triangle gives 0 and keeps its order.
    const float s = engine::Dot(up, engine::Cross(b - a, c - a));
    positions.push_back(a);
    if (s >= 0.0f)
    {
        positions.push_back(b);
        positions.push_back(c);
    }
    else
    {
        positions.push_back(c);
        positions.push_back(b);
    }
    colours.insert(colours.end(), 3, colour);
    triangles.insert(triangles.end(), {n, n + 1, n + 2});
}

void D::MeshHolder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                            const Color& colour)
{
    const auto n = static_cast<int32_t>(positions.size());
    positions.insert(positions.end(), {a, b, c, d});
    colours.insert(colours.end(), 4, colour);
    // The triangles share the edge from b to c, so corners come in strip order, not round the
    // outline: (0,0), (1,0), (0,1), (1,1) fills a unit square with both triangles wound alike.
    triangles.insert(triangles.end(), {n, n + 1, n + 2, n + 1, n + 3, n + 2});
}

void D::MeshHolder::AddQuadFacing(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                  const Color& colour, const Vector3& forward)
{
    // Exchanging the pairs flips the winding of both triangles while covering the same area. A dot
    // of exactly 0, as when forward lies in the plane of a, b and c, also takes the reversed
    // order.
    if (engine::Dot(engine::Cross(b - a, c - a), forward) > 0.0f)
        AddQuad(a, b, c, d, colour);
    else
        AddQuad(c, d, a, b, colour);
}

std::unique_ptr<engine::Mesh> D::MeshHolder::ConstructMesh() const
{
    auto mesh = std::make_unique<engine::Mesh>("DebugMesh");
    mesh->vertices = positions;
    mesh->colors = colours;
    mesh->triangles = triangles;
    return mesh;
}

void D::MeshHolder::Draw() const
{
    const std::unique_ptr<engine::Mesh> mesh = ConstructMesh();
    debugMaterial()->SetPass(0);
    engine::Graphics::DrawMeshNow(*mesh, engine::Matrix4x4Identity());
}

void D::MeshHolder::DrawGizmos(const Color& colour) const
{
    const std::unique_ptr<engine::Mesh> mesh = ConstructMesh();
    // ConstructMesh fills in no normals, so they are computed before the gizmo is drawn.
    mesh->RecalculateNormals();
    engine::Gizmos::SetColor(colour);
    engine::Gizmos::DrawMesh(*mesh);
}

}  // namespace holms
