/*
 * Gives the surviving singleton an active input module at Awake, and on request restores the
 * current event system and its module from that singleton when either is missing.
 */
#include "input/EventSystemChecker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseInputModule.h"
#include "input/MappedStandaloneInputModule.h"

namespace holms
{
void EventSystemChecker::Awake()
{
    SingletonBehaviour<EventSystemChecker>::Awake();
    // A duplicate stops here, so only the registered instance gains a module.
    if (instance() != this)
        return;
    // The mapped module on every platform: this build has no console-specific UI module.
    engine::BaseInputModule* module = GetComponent<engine::BaseInputModule>();
    if (!module)
        module = GetGameObject()->AddComponent<MappedStandaloneInputModule>();
    module->ActivateModule();
}

void EventSystemChecker::CheckEventSystem()
{
    EventSystemChecker* checker = instance();
    if (!checker)
        return;
    // The event system has to come first: the module test below asks whichever system is current,
    // including one assigned here.
    if (!engine::EventSystem::current() && checker->eventSystem)
        engine::EventSystem::current(checker->eventSystem.Get());
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system || system->GetCurrentInputModule())
        return;
    if (engine::BaseInputModule* module = checker->GetComponent<engine::BaseInputModule>())
        module->ActivateModule();
}

}  // namespace holms
