#include "ui/hud/TutorialHiding.h"

#include "engine/core/Engine.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
void TutorialHiding::SetHideTutorials(bool value)
{
    // The switch lives for the run; a fresh engine (a test's reset) starts with prompts shown.
    static const bool resetHooked = []
    {
        engine::Engine::AddResetHook([] { _hideTutorials = false; });
        return true;
    }();
    (void)resetHooked;
    _hideTutorials = value;
    EventExtensions::CallSafe(OnTutorialHidingChanged);
}

}  // namespace holms
