/*
 * Switches two lists of objects in opposite directions, once on waking and again when the light is
 * collected.
 */
#include "interaction/effects/ConsoleTV.h"

namespace holms
{
namespace
{
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active)
{
    for (const engine::Ref<engine::GameObject>& entry : objects)
    {
        // Empty entries are skipped, so a destroyed object does not stop the rest.
        if (engine::GameObject* object = entry.Get())
            object->SetActive(active);
    }
}
}  // namespace

void ConsoleTV::Awake()
{
    Switch(false);
}

void ConsoleTV::LightCollected()
{
    Switch(true);
}

void ConsoleTV::Switch(bool collected)
{
    SetAll(enableOnLightCollected, collected);
    // Runs second, so an object in both lists ends with this list's state.
    SetAll(disableOnLightCollected, !collected);
}

}  // namespace holms
