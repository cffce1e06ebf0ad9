#pragma once

namespace engine
{
/// The debug options panel package, as a stand-in: testers open it, it shows the game's options object,
/// and the game can hide it. It exists only in development builds and the editor: in a release build
/// it cannot be shown. Nothing is drawn headless; the state is what was asked. Closed at `Engine::Reset`.
class DebugPanel
{
public:
    /// False in a release build (not a debug build and not the editor).
    static bool IsAvailable();
    /// Opens the panel; refused with a logged warning where it is not available.
    static bool Show();
    static void Hide();
    static bool IsShowing();
    /// How often the panel was asked to hide.
    static int GetHideCount();
};

}  // namespace engine
