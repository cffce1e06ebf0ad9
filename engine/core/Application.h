#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace engine
{
enum class RuntimePlatform
{
    Android,
    IPhonePlayer,
    OSXPlayer,
    WindowsPlayer,
    LinuxPlayer,
    PS4,
    XboxOne,
    Switch,
    OSXEditor,
    WindowsEditor,
    LinuxEditor,
};

/// The running application as the game sees it: always playing, never the editor, on Android. The flags
/// can be changed (by tests, or the app's options) and return to these defaults at `Engine::Reset`.
///
/// Pause, focus and quit come from outside (the app, or a test): `NotifyPause` and `NotifyFocus` deliver
/// at once to every enabled, started behaviour that handles them and then raise the static event.
/// `Quit` asks to quit; the frame driver delivers `OnApplicationQuit` and `quitting` at the end of that
/// frame, and the app stops running frames.
class Application
{
public:
    static bool IsPlaying();
    static void SetIsPlaying(bool value);
    static bool IsEditor();
    static void SetIsEditor(bool value);
    /// A development build (the game's debug branches); off by default.
    static bool IsDebugBuild();
    static void SetIsDebugBuild(bool value);
    static RuntimePlatform GetPlatform();
    static void SetPlatform(RuntimePlatform value);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    static void Quit();
    static bool IsQuitRequested();
    /// True from the delivery of the quit notifications on: the application is shutting down.
    static bool IsQuitting();
    /// Called by the frame driver at the end of a frame.
    static void DeliverQuitIfRequested();

    /// Frames per second the platform aims for; -1 is the platform's default.
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int value);
    /// Hands a link to the system to open. Nothing opens here: the links are recorded, in order.
    static void OpenURL(std::string url);
    static const std::vector<std::string>& GetOpenedURLs();

    static void Reset();

    static inline Event<bool> pauseChanged;
    static inline Event<bool> focusChanged;
    static inline Event<> quitting;
};

}  // namespace engine
