#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine
{
/// The mesh a UI graphic builds: vertices and triangles (three indices each). Graphics fill it from
/// `Graphic::OnPopulateMesh`, mesh modifiers rewrite it.
class VertexHelper
{
public:
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    int GetCurrentVertCount() const { return static_cast<int>(vertices.size()); }
    int GetCurrentIndexCount() const { return static_cast<int>(indices.size()); }

    void AddVert(const UIVertex& vertex) { vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    /// Four corners in order (a glyph: top-left, top-right, bottom-right, bottom-left) as the two
    /// triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    /// The mesh as a stream of triangle corners, three per triangle (six per quad).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    /// Adds a stream of triangle corners (a multiple of three), each corner a vertex of its own.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& GetVertices() const { return vertices; }
    const std::vector<int>& GetIndices() const { return indices; }

private:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
