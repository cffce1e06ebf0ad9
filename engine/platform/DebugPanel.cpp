#include "engine/platform/DebugPanel.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
struct PanelState
{
    bool showing = false;
    int hides = 0;
};

PanelState& State()
{
    static PanelState state;
    static const int hook = Engine::AddResetHook([] { state = PanelState(); });
    (void)hook;
    return state;
}
}  // namespace

bool DebugPanel::IsAvailable()
{
    return Application::IsDebugBuild() || Application::IsEditor();
}

bool DebugPanel::Show()
{
    if (!IsAvailable())
    {
        LogWarning("The debug options panel is not available in a release build");
        return false;
    }
    State().showing = true;
    return true;
}

void DebugPanel::Hide()
{
    State().showing = false;
    ++State().hides;
}

bool DebugPanel::IsShowing()
{
    return State().showing;
}

int DebugPanel::GetHideCount()
{
    return State().hides;
}

}  // namespace engine
