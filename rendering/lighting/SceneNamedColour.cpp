/*
 * Looks a key up in the current lighting state on each call and keeps nothing, so a change of
 * state shows at the next read.
 */
#include "rendering/lighting/SceneNamedColour.h"

#include "rendering/lighting/SceneLightingController.h"

namespace holms
{
namespace
{
const SceneLightingSettings* CurrentState()
{
    const SceneLightingController* controller = SceneLightingController::instance();
    return controller ? controller->settings() : nullptr;
}
}  // namespace

bool SceneNamedColour::HasColour() const
{
    const SceneLightingSettings* state = CurrentState();
    return !_key.empty() && state && state->HasNamedColour(_key);
}

engine::Color SceneNamedColour::colour() const
{
    const SceneLightingSettings* state = CurrentState();
    // A key the state lacks passes this check and gets white, not _colour.
    if (_key.empty() || !state)
        return _colour;
    return state->GetNamedColour(_key);
}

}  // namespace holms
