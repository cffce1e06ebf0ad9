/*
 * Keeps the save text under one preference key and puts documents that could not be read under
 * numbered keys beside it. Loading answers the listener before `Load` returns. Each write sets the
 * text in the store first and then flushes the store to disk, so a failed flush is logged while
 * the text remains in memory.
 */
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
    // The result is dropped here; derived handlers that need to know whether the disk was reached
    // call `StoreSaveData` themselves.
    StoreSaveData(saveData);
}

bool PreferenceStorePlatformSaveHandler::StoreSaveData(const std::string& saveData)
{
    engine::PlayerPrefs::SetString(SAVE_DATA_KEY, saveData);
    // The store logs why; the text stays in memory, so the next save tries again.
    if (engine::PlayerPrefs::Save())
        return true;
    engine::LogError("The save data was not written to the disk");
    return false;
}

void PreferenceStorePlatformSaveHandler::KeepUnreadableSaveData(const std::string& saveData, bool remote)
{
    StoreUnreadableSaveData(saveData, remote);
}

std::string PreferenceStorePlatformSaveHandler::UnreadableSaveDataKey(bool remote, int n)
{
    std::string key(remote ? UNREADABLE_REMOTE_SAVE_DATA_KEY : UNREADABLE_SAVE_DATA_KEY);
    // The first key has no number, so n = 1 gives the plain key and n = 2 adds ".2".
    if (n > 1)
        key += "." + std::to_string(n);
    return key;
}

std::string PreferenceStorePlatformSaveHandler::StoreUnreadableSaveData(const std::string& saveData,
                                                                        bool remote)
{
    // Each unreadable document under a key of its own: one fixed key let a second one replace the first.
    std::string key;
    // Takes the first free key and stops there. With two different documents kept already, a third
    // goes under ".3"; if its text equals one met on the way, that key is returned and nothing is
    // written.
    for (int n = 1; n <= kMaxUnreadableSaves && key.empty(); ++n)
    {
        std::string candidate = UnreadableSaveDataKey(remote, n);
        if (!engine::PlayerPrefs::HasKey(candidate))
            key = std::move(candidate);
        else if (engine::PlayerPrefs::GetString(candidate) == saveData)
        {
            engine::LogWarningFormat("The unreadable save data is kept under \"{0}\" already", candidate);
            return candidate;
        }
    }
    // All `kMaxUnreadableSaves` keys hold other texts. The older documents are left as they are,
    // and the empty result tells the caller that this one was not kept.
    if (key.empty())
    {
        engine::LogErrorFormat(
            "The unreadable save data could not be kept: {0} unreadable saves are kept "
            "already, under \"{1}\" and the keys after it",
            kMaxUnreadableSaves, UnreadableSaveDataKey(remote, 1));
        return {};
    }
    engine::PlayerPrefs::SetString(key, saveData);
    // A failed flush still returns the key, since the text is already set in the store and a later
    // successful flush can write it.
    if (!engine::PlayerPrefs::Save())
        engine::LogErrorFormat(
            "The unreadable save data is kept under \"{0}\", but the store could not be "
            "written to the disk yet",
            key);
    engine::LogWarningFormat("The unreadable save data was kept under \"{0}\"", key);
    return key;
}

std::string PreferenceStorePlatformSaveHandler::GetLocalSaveData() const
{
    return engine::PlayerPrefs::GetString(SAVE_DATA_KEY);
}

}  // namespace holms
