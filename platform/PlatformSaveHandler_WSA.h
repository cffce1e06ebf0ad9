#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "platform/PreferenceStorePlatformSaveHandler.h"

namespace holms
{
/// The older Windows Store handler: a shell over the preference copy.
class PlatformSaveHandler_WSA : public PreferenceStorePlatformSaveHandler
{
public:
    enum class LoadState : int32_t
    {
        NO_USER = 0,
        LOADING = 1,
        ACTIVE = 2,
    };

    void Load(IDataLoadedListener* listener) override;
    static bool IsLoading() { return LoadingState == LoadState::LOADING; }

    IDataLoadedListener* OnLoadedListener = nullptr;

    static inline LoadState LoadingState = LoadState::NO_USER;
    // Kept for the platform's container handling, which this build does not have.
    static inline bool IsSaving = false;
    static inline bool CloseContainersAfterSave = false;
};
ENUM_NAMES(PlatformSaveHandler_WSA::LoadState, NO_USER, LOADING, ACTIVE)

}  // namespace holms
