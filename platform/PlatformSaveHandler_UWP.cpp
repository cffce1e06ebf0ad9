/*
 * Reloads the save for the listener of the last `Load` each time a primary user is selected or
 * comes back.
 */
#include "platform/PlatformSaveHandler_UWP.h"

#include "platform/QuillXBoxLiveManager.h"

namespace holms
{
void PlatformSaveHandler_UWP::Init()
{
    // All four members are filled here, so before `Init` no user event reaches this handler.
    onSelected = QuillXBoxLiveManager::OnPrimaryUserSelected.Subscribe([this] { OnPrimaryUserAvailable(); });
    // Signing out or losing the user keeps what is loaded.
    onSignOut = QuillXBoxLiveManager::OnPrimaryUserSignOut.Subscribe([] {});
    onLost = QuillXBoxLiveManager::OnPrimaryUserLost.Subscribe([] {});
    onReestablished =
        QuillXBoxLiveManager::OnPrimaryUserReestablished.Subscribe([this] { OnPrimaryUserAvailable(); });
}

void PlatformSaveHandler_UWP::Load(IDataLoadedListener* listener)
{
    OnLoadedListener = listener;
    PreferenceStorePlatformSaveHandler::Load(listener);
}

void PlatformSaveHandler_UWP::OnPrimaryUserAvailable()
{
    // Null until the first `Load`: a user selected before then triggers nothing, as nobody waits
    // for data yet.
    if (OnLoadedListener)
        Load(OnLoadedListener);
}

}  // namespace holms
