#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

    /// One control of the panel: a property of the options object, read and written as text, or one of
    /// its methods, shown as a button.
    struct Control
    {
        enum class Kind
        {
            Switch,
            Number,
            Integer,
            Choice,
            Button,
        };
        std::string name;
        /// Empty for the panel's default category.
        std::string category;
        int32_t sortPriority = 0;
        /// Numbers only.
        double step = 0.0;
        Kind kind = Kind::Button;
        /// Properties only.
        std::function<std::string()> read;
        /// Properties: writes the text, false when it is no value of the property. Buttons: the press
        /// (the text is ignored).
        std::function<bool(const std::string&)> write;
    };

    /// The options object the panel shows, as its controls in declaration order; replaces any before.
    static void SetOptions(std::vector<Control> controls);
    static const std::vector<Control>& GetControls();
    /// The property's value as the panel shows it; empty for buttons and unknown names.
    static std::string Read(const std::string& name);
    /// A tester's change on the open panel. Refused, with a logged warning, while the panel is not
    /// showing (so never in a release build), for unknown names and buttons, and for a text the property
    /// cannot take.
    static bool Write(const std::string& name, const std::string& text);
    /// A tester's press of a button on the open panel; refused as `Write`.
    static bool Press(const std::string& name);
    /// The options object reports a changed property: the panel reads that control again.
    static void Refresh(const std::string& name);
    /// How often the control was refreshed since the panel was reset.
    static int GetRefreshCount(const std::string& name);

    /// The panel's system-information list: named categories of named values, in the order added.
    struct SystemInfoCategory
    {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    static bool HasSystemInfoCategory(const std::string& name);
    /// Adds a category; one of the same name already listed is left as it is.
    static void AddSystemInfoCategory(SystemInfoCategory category);
    static const std::vector<SystemInfoCategory>& GetSystemInfo();
};

}  // namespace engine
