/*
 * Keeps a log of immediate draws and blits instead of rendering them. SetActivePass stores a
 * material's shader name, queue and pass in one shared state, and DrawMeshNow stamps each record
 * with them, so a pass has to be activated before the draw it is meant for. Blits carry their own
 * material and ignore the active pass.
 */
#include "engine/render/Graphics.h"

#include <deque>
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
    std::deque<BlitRecord> blits;
    size_t blitTotal = 0;
    bool imageEffects = true;
};

GraphicsState& GetGraphicsState()
{
    // Created on first use and never deleted, so the pointer captured by the reset hook stays
    // valid. The hook assigns a fresh state, which also puts the pass back to -1 and image effects
    // back to true.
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
    GraphicsState& state = GetGraphicsState();
    // These are copies, so a later change to the material's queue reaches draws only once its pass
    // is activated again.
    state.activeShader = material.GetShaderName();
    state.activeQueue = material.GetRenderQueue();
    state.activePass = pass;
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix)
{
    GraphicsState& state = GetGraphicsState();
    MeshDrawRecord record = MeshDrawRecord::Of(mesh, matrix);
    record.shaderName = state.activeShader;
    record.renderQueue = state.activeQueue;
    record.pass = state.activePass;
    state.draws.Add(std::move(record));
}

const std::deque<MeshDrawRecord>& Graphics::GetDrawRecords()
{
    return GetGraphicsState().draws.GetRecords();
}

size_t Graphics::GetDrawCount()
{
    return GetGraphicsState().draws.GetTotal();
}

void Graphics::ClearRecords()
{
    // The active pass and the image-effects switch are left as they are.
    GetGraphicsState().draws.Clear();
    GetGraphicsState().blits.clear();
    GetGraphicsState().blitTotal = 0;
}

void Graphics::Blit(const Texture* source, const Texture* destination, const Material* material)
{
    BlitRecord record;
    record.source = source;
    record.destination = destination;
    record.material = material;
    if (material)
        record.shaderName = material->GetShaderName();
    GraphicsState& state = GetGraphicsState();
    // Image stages blit every frame; keep only the recent ones so a long run does not grow.
    if (state.blits.size() >= MeshDrawRecordList::kMaxRecords)
        state.blits.pop_front();
    state.blits.push_back(std::move(record));
    // Counts on after old records are dropped: with a limit of 100, 150 blits would leave 100
    // records and a total of 150.
    ++state.blitTotal;
}

const std::deque<BlitRecord>& Graphics::GetBlitRecords()
{
    return GetGraphicsState().blits;
}

size_t Graphics::GetBlitCount()
{
    return GetGraphicsState().blitTotal;
}

bool Graphics::SupportsImageEffects()
{
    return GetGraphicsState().imageEffects;
}

void Graphics::SetSupportsImageEffects(bool supported)
{
    GetGraphicsState().imageEffects = supported;
}

}  // namespace engine
