/*
 * Applies a static hide flag to the cursor in late update; the setter registers a once-only hook
 * clearing it on engine reset.
 */
#include "engine/fsm/StateMachineGUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"

namespace engine
{
void StateMachineGUI::LateUpdate()
{
    if (controlMouseCursor)
        Cursor::SetVisible(!hideCursor);
}

void StateMachineGUI::SetHideCursor(bool value)
{
    static const int resetHook = Engine::AddResetHook([] { hideCursor = false; });
    (void)resetHook;
    hideCursor = value;
}

}  // namespace engine
