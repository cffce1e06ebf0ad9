/*
 * Holds the debug panel's state in one record that its methods share and that an engine reset
 * replaces with a fresh one. The game supplies its controls through SetOptions; a tester's Write
 * or Press then passes through Usable and ends in the control's own write function. Show carries
 * the build check: Write and Press need an open panel, so they are refused wherever Show was.
 */
#include "engine/platform/DebugPanel.h"

#include <map>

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
    std::vector<DebugPanel::SystemInfoCategory> systemInfo;
    std::vector<DebugPanel::Control> controls;
    std::map<std::string, int> refreshes;
};

PanelState& GetPanelState()
{
    static PanelState state;
    // Registered once, on the first use of the state; before that there is nothing to reset.
    static const int hook = Engine::AddResetHook([] { state = PanelState(); });
    (void)hook;
    return state;
}

// Returns the first match when names repeat. The pointer leads into the controls vector, so it
// must not be used after SetOptions has replaced the list.
const DebugPanel::Control* Find(const std::string& name)
{
    for (const DebugPanel::Control& control : GetPanelState().controls)
    {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

/// The control a tester may use now, or null after a logged warning.
const DebugPanel::Control* Usable(const std::string& name, bool button)
{
    if (!GetPanelState().showing)
    {
        LogWarning("The debug options panel is not open: " + name + " cannot be used");
        return nullptr;
    }
    const DebugPanel::Control* control = Find(name);
    // The kind must agree with the caller: Write passes false and so cannot trigger a button,
    // Press passes true and so cannot alter a property. A control without a write function counts
    // as missing.
    if (!control || (control->kind == DebugPanel::Control::Kind::Button) != button || !control->write)
    {
        LogWarning("The debug options panel has no " + std::string(button ? "button " : "option ") + name);
        return nullptr;
    }
    return control;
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
    GetPanelState().showing = true;
    return true;
}

void DebugPanel::Hide()
{
    GetPanelState().showing = false;
    // Counts requests, not closings: two calls on a closed panel add 2.
    ++GetPanelState().hides;
}

bool DebugPanel::IsShowing()
{
    return GetPanelState().showing;
}

int DebugPanel::GetHideCount()
{
    return GetPanelState().hides;
}

void DebugPanel::SetOptions(std::vector<Control> controls)
{
    GetPanelState().controls = std::move(controls);
}

const std::vector<DebugPanel::Control>& DebugPanel::GetControls()
{
    return GetPanelState().controls;
}

std::string DebugPanel::Read(const std::string& name)
{
    // Uses Find rather than Usable, so values can be read while the panel is closed.
    const Control* control = Find(name);
    return control && control->read ? control->read() : std::string();
}

bool DebugPanel::Write(const std::string& name, const std::string& text)
{
    const Control* control = Usable(name, false);
    if (!control)
        return false;
    // A copy: the write may replace the panel's controls.
    const auto write = control->write;
    if (write(text))
        return true;
    LogWarning("The debug option " + name + " cannot take \"" + text + "\"");
    return false;
}

bool DebugPanel::Press(const std::string& name)
{
    const Control* control = Usable(name, true);
    if (!control)
        return false;
    const auto press = control->write;
    // The result is dropped: a press counts as done even if the function returns false.
    press({});
    return true;
}

void DebugPanel::Refresh(const std::string& name)
{
    ++GetPanelState().refreshes[name];
}

int DebugPanel::GetRefreshCount(const std::string& name)
{
    // Looks up with find because operator[] would insert an entry for each name asked about.
    const auto found = GetPanelState().refreshes.find(name);
    return found == GetPanelState().refreshes.end() ? 0 : found->second;
}

bool DebugPanel::HasSystemInfoCategory(const std::string& name)
{
    for (const SystemInfoCategory& category : GetPanelState().systemInfo)
    {
        if (category.name == name)
            return true;
    }
    return false;
}

void DebugPanel::AddSystemInfoCategory(SystemInfoCategory category)
{
    if (!HasSystemInfoCategory(category.name))
        GetPanelState().systemInfo.push_back(std::move(category));
}

const std::vector<DebugPanel::SystemInfoCategory>& DebugPanel::GetSystemInfo()
{
    return GetPanelState().systemInfo;
}

}  // namespace engine
