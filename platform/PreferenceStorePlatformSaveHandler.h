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
    /// Where an unreadable document is kept aside (the device's copy, the cloud's copy). A second one goes
    /// under the key with ".2" after it, and so on (see `UnreadableSaveDataKey`).
    static constexpr std::string_view UNREADABLE_SAVE_DATA_KEY = "SaveData.unreadable";
    static constexpr std::string_view UNREADABLE_REMOTE_SAVE_DATA_KEY = "SaveData.unreadableRemote";
    /// Unreadable documents kept of each kind at most: each stays in the store, which is held to a size.
    static constexpr int kMaxUnreadableSaves = 20;

    void Init() override {}
    void Load(IDataLoadedListener* listener) override;
    void Save(const std::string& saveData) override;
    void KeepUnreadableSaveData(const std::string& saveData, bool remote) override;

    /// The stored text; empty when there is none.
    std::string GetLocalSaveData() const;

    /// The key of the `n`th unreadable document kept (from 1): "SaveData.unreadable", then
    /// "SaveData.unreadable.2", ...
    static std::string UnreadableSaveDataKey(bool remote, int n);

protected:
    /// `Save`, telling whether the store reached the disk (a failure is logged).
    bool StoreSaveData(const std::string& saveData);
    /// `KeepUnreadableSaveData`: the key the document went under, or empty when it could not be kept. The
    /// same text kept before is not kept twice.
    std::string StoreUnreadableSaveData(const std::string& saveData, bool remote);
};

}  // namespace holms
