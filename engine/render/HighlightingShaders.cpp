#include "engine/render/HighlightingShaders.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct State
{
    std::vector<std::string> blurCutComposite;
    std::string opaque;
    std::string transparent;
    int initialised = 0;
};

State& Current()
{
    static State state;
    return state;
}

const int kResetHook = Engine::AddResetHook([] { Current() = State(); });
}  // namespace

void HighlightingShaders::Initialise(std::vector<std::string> blurCutComposite, std::string opaque,
                                     std::string transparent)
{
    State& state = Current();
    state.blurCutComposite = std::move(blurCutComposite);
    state.opaque = std::move(opaque);
    state.transparent = std::move(transparent);
    ++state.initialised;
}

bool HighlightingShaders::IsInitialised()
{
    return Current().initialised > 0;
}

int HighlightingShaders::GetInitialiseCount()
{
    return Current().initialised;
}

const std::vector<std::string>& HighlightingShaders::GetBlurCutComposite()
{
    return Current().blurCutComposite;
}

const std::string& HighlightingShaders::GetOpaqueShader()
{
    return Current().opaque;
}

const std::string& HighlightingShaders::GetTransparentShader()
{
    return Current().transparent;
}

}  // namespace engine
