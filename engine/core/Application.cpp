/*
 * Holds the application's state in one process-wide `Flags` value and passes pause, focus and quit
 * on to the game. Each delivery stores the new state first, then walks the behaviours registered
 * for that phase, and raises the static event last. Quitting takes two steps: `Quit` only leaves a
 * request, and `DeliverQuitIfRequested` acts on it once.
 */
#include "engine/core/Application.h"

#include "engine/core/Behaviour.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/Guard.h"
#include "engine/core/internal/Lifecycle.h"

namespace engine
{
namespace
{
// The initial values are also what `Reset` goes back to, so a new flag needs its default here.
struct Flags
{
    bool playing = true;
    bool editor = false;
    bool debugBuild = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    int targetFrameRate = -1;
    std::vector<std::string> openedURLs;
};

// The static is made on first use, so these functions also work when called during static
// initialisation.
Flags& Current()
{
    static Flags flags;
    return flags;
}
}  // namespace

bool Application::IsPlaying()
{
    return Current().playing;
}

void Application::SetIsPlaying(bool value)
{
    Current().playing = value;
}

bool Application::IsEditor()
{
    return Current().editor;
}

void Application::SetIsEditor(bool value)
{
    Current().editor = value;
}

bool Application::IsDebugBuild()
{
    return Current().debugBuild;
}

void Application::SetIsDebugBuild(bool value)
{
    Current().debugBuild = value;
}

RuntimePlatform Application::GetPlatform()
{
    return Current().platform;
}

void Application::SetPlatform(RuntimePlatform value)
{
    Current().platform = value;
}

void Application::NotifyPause(bool paused)
{
    // Stored before the handlers run, so one that asks `IsPaused` gets the new value. The old
    // value is not compared: a second call with the same value delivers again.
    Current().paused = paused;
    internal::State().applicationPause.Walk(
        [paused](Behaviour* b)
        { internal::CallHandler(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); }); });
    internal::Guard("A pauseChanged handler", [paused] { pauseChanged.Raise(paused); });
}

void Application::NotifyFocus(bool focused)
{
    Current().focused = focused;
    internal::State().applicationFocus.Walk(
        [focused](Behaviour* b) {
            internal::CallHandler(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
        });
    internal::Guard("A focusChanged handler", [focused] { focusChanged.Raise(focused); });
}

bool Application::IsPaused()
{
    return Current().paused;
}

bool Application::IsFocused()
{
    return Current().focused;
}

void Application::Quit()
{
    Current().quitRequested = true;
}

bool Application::IsQuitRequested()
{
    return Current().quitRequested;
}

bool Application::IsQuitting()
{
    return Current().quitting;
}

void Application::DeliverQuitIfRequested()
{
    Flags& flags = Current();
    if (!flags.quitRequested || flags.quitting)
        return;
    // Set before the walk, so handlers see `IsQuitting` as true and a nested call returns at once.
    // The request stays set after delivery, and this flag is what keeps later frames from
    // delivering again.
    flags.quitting = true;
    internal::State().applicationQuit.Walk(
        [](Behaviour* b) { internal::CallHandler(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
    // `quitting` here is the static event, not the flag of that name.
    internal::Guard("A quitting handler", [] { quitting.Raise(); });
}

int Application::GetTargetFrameRate()
{
    return Current().targetFrameRate;
}

void Application::SetTargetFrameRate(int value)
{
    Current().targetFrameRate = value;
}

void Application::OpenURL(std::string url)
{
    Current().openedURLs.push_back(std::move(url));
}

// The reference is to the live list: later `OpenURL` calls add to it and `Reset` empties it.
const std::vector<std::string>& Application::GetOpenedURLs()
{
    return Current().openedURLs;
}

void Application::Reset()
{
    // Assigned in place, so references from `Current` stay valid. The events are not part of
    // `Flags` and are cleared one by one.
    Current() = Flags{};
    pauseChanged.Clear();
    focusChanged.Clear();
    quitting.Clear();
}

}  // namespace engine
