#pragma once

#include <string>
#include <string_view>

#include "platform/PlatformSaveHandler.h"

namespace holms
{
/// Keeps the save document as text in the engine's preference store, flushed to disk on every save.
class PreferenceStorePlatformSaveHandler : public PlatformSaveHandler
{
public:
    static constexpr std::string_view SAVE_DATA_KEY = "SaveData";
    /// Where an unreadable document is kept aside (the device's copy, the cloud's copy).
    static constexpr std::string_view UNREADABLE_SAVE_DATA_KEY = "SaveData.unreadable";
    static constexpr std::string_view UNREADABLE_REMOTE_SAVE_DATA_KEY = "SaveData.unreadableRemote";

    void Init() override {}
    void Load(IDataLoadedListener* listener) override;
    void Save(const std::string& saveData) override;
    void KeepUnreadableSaveData(const std::string& saveData, bool remote) override;

    /// The stored text; empty when there is none.
    std::string GetLocalSaveData() const;
};

}  // namespace holms
