#include "engine/render/Graphics.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine
{
namespace
{
struct GraphicsState
{
    MeshDrawRecordList draws;
    std::string activeShader;
    int activeQueue = 0;
    int activePass = -1;
};

GraphicsState& State()
{
    static GraphicsState* state = []
    {
        auto* created = new GraphicsState;
        Engine::AddResetHook([created] { *created = GraphicsState(); });
        return created;
    }();
    return *state;
}
}  // namespace

void Graphics::SetActivePass(const Material& material, int pass)
{
    GraphicsState& state = State();
    state.activeShader = material.GetShaderName();
    state.activeQueue = material.GetRenderQueue();
    state.activePass = pass;
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix)
{
    GraphicsState& state = State();
    MeshDrawRecord record = MeshDrawRecord::Of(mesh, matrix);
    record.shaderName = state.activeShader;
    record.renderQueue = state.activeQueue;
    record.pass = state.activePass;
    state.draws.Add(std::move(record));
}

const std::deque<MeshDrawRecord>& Graphics::GetDrawRecords()
{
    return State().draws.GetRecords();
}

size_t Graphics::GetDrawCount()
{
    return State().draws.GetTotal();
}

void Graphics::ClearRecords()
{
    State().draws.Clear();
}

}  // namespace engine
