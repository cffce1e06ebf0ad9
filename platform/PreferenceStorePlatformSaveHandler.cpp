#include "platform/PreferenceStorePlatformSaveHandler.h"

#include "engine/log/LogFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/IDataLoadedListener.h"

namespace holms
{
void PreferenceStorePlatformSaveHandler::Load(IDataLoadedListener* listener)
{
    if (listener)
        listener->LoadData(GetLocalSaveData());
}

void PreferenceStorePlatformSaveHandler::Save(const std::string& saveData)
{
    engine::PlayerPrefs::SetString(SAVE_DATA_KEY, saveData);
    engine::PlayerPrefs::Save();
}

void PreferenceStorePlatformSaveHandler::KeepUnreadableSaveData(const std::string& saveData, bool remote)
{
    const std::string_view key = remote ? UNREADABLE_REMOTE_SAVE_DATA_KEY : UNREADABLE_SAVE_DATA_KEY;
    engine::PlayerPrefs::SetString(key, saveData);
    engine::PlayerPrefs::Save();
    engine::LogWarningFormat("The unreadable save data was kept under \"{0}\"", std::string(key));
}

std::string PreferenceStorePlatformSaveHandler::GetLocalSaveData() const
{
    return engine::PlayerPrefs::GetString(SAVE_DATA_KEY);
}

}  // namespace holms
