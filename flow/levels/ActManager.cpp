/*
 * Holds the level's act and stores each new one before announcing it, so listeners already read
 * the new value.
 */
#include "flow/levels/ActManager.h"

#include "engine/content/EnumNames.h"
#include "engine/fsm/StateMachine.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
void ActManager::Start()
{
    // Goes straight to SetAct, because the setter would drop an unchanged act.
    SetAct(_currentAct);
}

void ActManager::currentAct(Act act)
{
    if (act != _currentAct)
        SetAct(act);
}

void ActManager::SetAct(Act act)
{
    _currentAct = act;
    EventExtensions::CallSafe(OnActChanged, act);
    engine::StateMachine::BroadcastEvent(engine::EnumToName(act));
}

}  // namespace holms
