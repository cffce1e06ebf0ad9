/*
 * Applies one compile-time flag, with opposite sense, to two lists of scene objects at start.
 */
#include "flow/levels/DisableInDemoMode.h"

namespace holms
{
void DisableInDemoMode::Start()
{
    // Entries whose object has gone are skipped.
    for (const engine::Ref<engine::GameObject>& object : disableInDemoMode)
    {
        if (engine::GameObject* target = object.Get())
            target->SetActive(!IsDemoBuild);
    }
    // Runs second, so an object in both lists ends up inactive.
    for (const engine::Ref<engine::GameObject>& object : enableInDemoMode)
    {
        if (engine::GameObject* target = object.Get())
            target->SetActive(IsDemoBuild);
    }
}

}  // namespace holms
