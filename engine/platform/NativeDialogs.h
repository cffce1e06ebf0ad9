#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine
{
/// The system's own dialogs (on Android the alert dialog), as a stand-in: a shown dialog is recorded with
/// its texts and stays open until someone answers it (a test, or the app), which calls its callback
/// once with the button pressed. `Engine::Reset` closes every dialog without an answer.
class NativeDialogs
{
public:
    enum class Response
    {
        Positive,
        Negative,
        Neutral,
        /// Closed without a button (the back key, a touch outside).
        Cancelled,
    };

    struct Dialog
    {
        std::string title;
        std::string message;
        /// Empty for a button the dialog does not have.
        std::string positiveButton;
        std::string negativeButton;
        std::string neutralButton;
        std::function<void(Response)> callback;
        bool answered = false;
    };

    /// Shows a dialog; returns its index among the dialogs shown since the last reset.
    static int Show(Dialog dialog);
    static const std::vector<Dialog>& GetShown();
    /// The dialogs shown and not answered yet.
    static int GetOpenCount();
    /// Answers an open dialog: it closes and its callback runs once. False for an index that is no open
    /// dialog.
    static bool Answer(int index, Response response);
};

}  // namespace engine
