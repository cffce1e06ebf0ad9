#pragma once

#include "engine/event/Subscription.h"
#include "platform/PreferenceStorePlatformSaveHandler.h"

namespace holms
{
/// The Windows Store (Xbox Live) handler: the preference copy only. When a primary user is selected or
/// re-established it loads again for the listener of the last load.
class PlatformSaveHandler_UWP : public PreferenceStorePlatformSaveHandler
{
public:
    void Init() override;
    void Load(IDataLoadedListener* listener) override;

    IDataLoadedListener* OnLoadedListener = nullptr;

private:
    void OnPrimaryUserAvailable();

    // Held so that the static events never call a handler that is gone.
    engine::Subscription onSelected;
    engine::Subscription onSignOut;
    engine::Subscription onLost;
    engine::Subscription onReestablished;
};

}  // namespace holms
