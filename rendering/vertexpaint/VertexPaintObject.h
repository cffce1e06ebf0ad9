#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "rendering/vertexpaint/IVertexPaintIdentifier.h"

namespace holms
{
/// A vertex-painted object: it draws its own copy of its mesh whose vertex colours the paint replaces,
/// so the shared source mesh stays as it was. It owns the copies it makes and frees them when it is
/// destroyed; a copy saved with the scene (`generatedSerializedMesh` from content) is not its to free.
class VertexPaintObject : public engine::Behaviour, public IVertexPaintIdentifier
{
public:
    bool IsEqualTo(const IVertexPaintIdentifier* other) const override { return other == this; }

    /// Puts the mesh saved with the scene on the filter; a dynamic object makes its collider.
    void Awake() override;
    void OnDestroy() override;

    /// The object's own mesh, made on first use (a copy of the filter's mesh, or built from the
    /// object's vertex data cache) and put on the filter. Null when the object is being destroyed, has
    /// no mesh filter or nothing to copy.
    engine::Mesh* GetMeshInstance();
    /// One colour per vertex replaces the mesh instance's colours; any other count is reported and
    /// changes nothing.
    void SetColors(const std::vector<engine::Color>& colors);
    /// One colour per vertex becomes the mesh instance's tangents (r, g, b, a as x, y, z, w); any other
    /// count is reported and changes nothing.
    void SetTangents(const std::vector<engine::Color>& colors);
    /// The mesh instance's colours; empty without one.
    std::vector<engine::Color> GetDefaultColors();
    std::vector<engine::Vector3> GetVertices();

    bool isDynamic() const { return _isDynamic; }
    /// Switched on, the object gets its collider; switched off, the collider's object goes.
    void isDynamic(bool value);
    /// A new object "<name> Collider" with a mesh collider over the mesh instance, kept as
    /// `editorCollider`. The engine has no hidden objects, so it shows among the scene's roots.
    void CreateDynamicCollider();

    engine::MeshFilter* meshFilter();
    engine::MeshRenderer* meshRenderer();

    template <class V>
    void Fields(V& v)
    {
        v("generatedSerializedMesh", generatedSerializedMesh);
        v("originalMaterial", originalMaterial);
        v("myColors", myColors);
        v("myVertices", myVertices);
        v("_isDynamic", _isDynamic);
        v("instancedMaterial", instancedMaterial);
    }

    engine::Ref<engine::Mesh> _mesh;
    engine::Ref<engine::Mesh> generatedSerializedMesh;
    engine::Ref<engine::Material> originalMaterial;
    std::vector<engine::Color> colorsBuilder;
    std::vector<float> transparencyBuilder;
    /// The working vertex colours, handed to the mesh whole.
    std::vector<engine::Color> myColors;
    std::vector<engine::Vector3> myVertices;
    /// The collider of a dynamic object, on an object of its own that goes with this one.
    engine::Ref<engine::MeshCollider> editorCollider;
    bool _isDynamic = false;
    engine::Ref<engine::Material> instancedMaterial;

private:
    void DestroyCollider();

    std::unique_ptr<engine::Mesh> ownedMesh;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace holms
