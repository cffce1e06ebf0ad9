/*
 * Records the listener and sets the class-wide state to NO_USER before delivering the preference
 * copy.
 */
#include "platform/PlatformSaveHandler_WSA.h"

namespace holms
{
void PlatformSaveHandler_WSA::Load(IDataLoadedListener* listener)
{
    OnLoadedListener = listener;
    LoadingState = LoadState::NO_USER;
    PreferenceStorePlatformSaveHandler::Load(listener);
}

}  // namespace holms
