#pragma once

#include <deque>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MeshDrawRecord.h"

namespace engine
{
class Mesh;

/// Editor gizmos of the render stand-in. Gizmos show only in editor views, so a player never sees them;
/// the stand-in records the requests (see `MeshDrawRecordList`). A world reset clears the records and
/// sets the colour back to white.
class Gizmos
{
public:
    static Color GetColor();
    static void SetColor(const Color& value);
    /// Records the mesh with the identity matrix and the current gizmo colour.
    static void DrawMesh(const Mesh& mesh);

    static const std::deque<MeshDrawRecord>& GetDrawRecords();
    static void ClearRecords();

    /// A line drawn in the gizmo colour of its call.
    struct LineRecord
    {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    /// Records the line (the most recent `MeshDrawRecordList::kMaxRecords` are kept).
    static void DrawLine(const Vector3& from, const Vector3& to);
    static const std::deque<LineRecord>& GetLineRecords();
    /// Lines drawn since the last clear, including those no longer kept.
    static size_t GetLineTotal();
};

}  // namespace engine
