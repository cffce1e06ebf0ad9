/*
 * Holds the outline-glow effect's shader names in one shared state that Initialise fills and the
 * getters read. Before the first Initialise, and again after an engine reset, the names are empty
 * and the count is 0.
 */
#include "engine/render/HighlightingShaders.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct HighlightingState
{
    std::vector<std::string> blurCutComposite;
    std::string opaque;
    std::string transparent;
    int initialised = 0;
};

HighlightingState& GetHighlightingState()
{
    static HighlightingState state;
    return state;
}

// Registers the hook once, during static initialisation. The hook reaches the state through the
// accessor, whose local static is built on first use.
const int kResetHook = Engine::AddResetHook([] { GetHighlightingState() = HighlightingState(); });
}  // namespace

void HighlightingShaders::Initialise(std::vector<std::string> blurCutComposite, std::string opaque,
                                     std::string transparent)
{
    HighlightingState& state = GetHighlightingState();
    state.blurCutComposite = std::move(blurCutComposite);
    state.opaque = std::move(opaque);
    state.transparent = std::move(transparent);
    // A count rather than a flag, so repeated preparation shows: two calls give 2, with the second
    // call's names kept.
    ++state.initialised;
}

bool HighlightingShaders::IsInitialised()
{
    return GetHighlightingState().initialised > 0;
}

int HighlightingShaders::GetInitialiseCount()
{
    return GetHighlightingState().initialised;
}

const std::vector<std::string>& HighlightingShaders::GetBlurCutComposite()
{
    return GetHighlightingState().blurCutComposite;
}

const std::string& HighlightingShaders::GetOpaqueShader()
{
    return GetHighlightingState().opaque;
}

const std::string& HighlightingShaders::GetTransparentShader()
{
    return GetHighlightingState().transparent;
}

}  // namespace engine
