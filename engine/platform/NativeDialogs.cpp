/*
 * Records dialogs in one list and lets a caller answer them by index. Show appends and Answer only
 * marks, so an index stays valid until a reset empties the list.
 */
#include "engine/platform/NativeDialogs.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
std::vector<NativeDialogs::Dialog>& Dialogs()
{
    static std::vector<NativeDialogs::Dialog> dialogs;
    return dialogs;
}

const int kResetHook = Engine::AddResetHook([] { Dialogs().clear(); });
}  // namespace

int NativeDialogs::Show(Dialog dialog)
{
    dialog.answered = false;
    Dialogs().push_back(std::move(dialog));
    return static_cast<int>(Dialogs().size()) - 1;
}

const std::vector<NativeDialogs::Dialog>& NativeDialogs::GetShown()
{
    return Dialogs();
}

int NativeDialogs::GetOpenCount()
{
    int open = 0;
    for (const Dialog& dialog : Dialogs())
        open += dialog.answered ? 0 : 1;
    return open;
}

bool NativeDialogs::Answer(int index, Response response)
{
    // Checks the range before reading the entry; a second answer to the same dialog is refused
    // here.
    if (index < 0 || index >= static_cast<int>(Dialogs().size()) || Dialogs()[index].answered)
        return false;
    // Marked before the callback runs, so a callback that answers the same index again gets false.
    Dialogs()[index].answered = true;
    // A copy: the callback may show another dialog, which moves the list.
    const std::function<void(Response)> callback = Dialogs()[index].callback;
    if (callback)
        callback(response);
    return true;
}

}  // namespace engine
