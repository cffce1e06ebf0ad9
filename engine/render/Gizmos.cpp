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
    Color color = Color::White();
};

GizmoState& State()
{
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
    return State().color;
}

void Gizmos::SetColor(const Color& value)
{
    State().color = value;
}

void Gizmos::DrawMesh(const Mesh& mesh)
{
    GizmoState& state = State();
    MeshDrawRecord record = MeshDrawRecord::Of(mesh, Matrix4x4(1.0f));
    record.color = state.color;
    state.draws.Add(std::move(record));
}

const std::deque<MeshDrawRecord>& Gizmos::GetDrawRecords()
{
    return State().draws.GetRecords();
}

void Gizmos::ClearRecords()
{
    State().draws.Clear();
}

}  // namespace engine
