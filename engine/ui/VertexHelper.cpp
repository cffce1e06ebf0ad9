/*
 * Builds an indexed triangle mesh and converts it to and from a flat list of corners. Adding a
 * stream appends, so a modifier that rewrites the mesh has to clear it in between.
 */
#include "engine/ui/VertexHelper.h"

namespace engine
{
void VertexHelper::AddTriangle(int a, int b, int c)
{
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad)
{
    // Taken before the corners go in: with 4 vertices present, the triangles are (4, 5, 6) and (6,
    // 7, 4).
    const int start = GetCurrentVertCount();
    for (const UIVertex& vertex : quad)
        AddVert(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    stream.reserve(indices.size());
    for (int index : indices)
    {
        if (index >= 0 && index < GetCurrentVertCount())
            stream.push_back(vertices[static_cast<size_t>(index)]);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
{
    // Corners that don't complete a triangle are dropped: a stream of 8 adds 6.
    const size_t whole = stream.size() - stream.size() % 3;
    for (size_t i = 0; i < whole; ++i)
    {
        indices.push_back(GetCurrentVertCount());
        AddVert(stream[i]);
    }
}

}  // namespace engine
