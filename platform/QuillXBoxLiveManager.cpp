/*
 * Announces the loss of the primary user and keeps the list of sign-out handlers, in which one
 * handler may appear several times.
 */
#include "platform/QuillXBoxLiveManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace holms
{
void QuillXBoxLiveManager::ClearPrimaryUser()
{
    engine::LogMessage("OnPrimaryUserLost");
    OnPrimaryUserLost.Raise();
}

void QuillXBoxLiveManager::AddSignOutHandler(IXboxSignOutHandler* handler)
{
    if (handler)
        signOutHandlers.push_back(handler);
}

void QuillXBoxLiveManager::RemoveSignOutHandler(IXboxSignOutHandler* handler)
{
    // Searches from the back, so a handler added twice loses its latest entry and keeps the
    // earlier one.
    const auto found = std::find_if(signOutHandlers.rbegin(), signOutHandlers.rend(),
                                    [handler](const engine::Ref<IXboxSignOutHandler>& entry)
                                    { return entry.Get() == handler; });
    // `base()` of a reverse iterator points one element further on, hence the `next` to erase the
    // entry found.
    if (found != signOutHandlers.rend())
        signOutHandlers.erase(std::next(found).base());
}

}  // namespace holms
