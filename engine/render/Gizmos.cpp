/*
 * Records gizmo meshes and lines, each with the colour current at the time of the call, so they
 * can be read back. All calls share one state, created on first use.
 */
#include "engine/render/Gizmos.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"

namespace engine
{
namespace
{
struct GizmoState
{
    MeshDrawRecordList draws;
    std::deque<Gizmos::LineRecord> lines;
    size_t lineTotal = 0;
    Color color = Color::White();
};

GizmoState& GetGizmoState()
{
    // Never deleted, so it outlives other statics. The reset hook is added once and assigns into
    // the same object, so the pointer it captured stays valid.
    static GizmoState* state = []
    {
        auto* created = new GizmoState;
        Engine::AddResetHook([created] { *created = GizmoState(); });
        return created;
    }();
    return *state;
}
}  // namespace

Color Gizmos::GetColor()
{
    return GetGizmoState().color;
}

void Gizmos::SetColor(const Color& value)
{
    GetGizmoState().color = value;
}

void Gizmos::DrawMesh(const Mesh& mesh)
{
    GizmoState& state = GetGizmoState();
    MeshDrawRecord record = MeshDrawRecord::Of(mesh, Matrix4x4(1.0f));
    record.color = state.color;
    state.draws.Add(std::move(record));
}

const std::deque<MeshDrawRecord>& Gizmos::GetDrawRecords()
{
    return GetGizmoState().draws.GetRecords();
}

void Gizmos::ClearRecords()
{
    // The current colour survives this; only the engine reset restores white.
    GetGizmoState().draws.Clear();
    GetGizmoState().lines.clear();
    GetGizmoState().lineTotal = 0;
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to)
{
    GizmoState& state = GetGizmoState();
    state.lines.push_back(LineRecord{from, to, state.color});
    ++state.lineTotal;
    // Trimmed after adding, so a full list drops its oldest line for the new one, while
    // `lineTotal` still counts the dropped ones.
    if (state.lines.size() > MeshDrawRecordList::kMaxRecords)
        state.lines.pop_front();
}

const std::deque<Gizmos::LineRecord>& Gizmos::GetLineRecords()
{
    return GetGizmoState().lines;
}

size_t Gizmos::GetLineTotal()
{
    return GetGizmoState().lineTotal;
}

}  // namespace engine
