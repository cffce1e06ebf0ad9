/*
 * Keeps the player's progress and preferences and exchanges them as JSON with the platform's save
 * handler. A change in either record reaches TrySave, which writes at once or starts a routine
 * that waits out the minimum interval. Load holds writing back until LoadData or
 * LoadWithRemoteConflict delivers the stored text; changes made in between are then laid over the
 * loaded values and saved. Merge stands apart: it combines two texts without touching the live
 * records.
 */
#include "flow/PlayerSaveData.h"

#include <algorithm>
#include <utility>

#include "engine/content/FieldContext.h"
#include "engine/content/FieldJsonReader.h"
#include "engine/content/FieldJsonWriter.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/LogFormat.h"
#include "engine/time/Time.h"
#include "flow/levels/HolmData.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "platform/PlatformSaveHandler.h"

namespace holms
{
// The two records alone, with no handler, subscriptions or save routine. Both pointers are null
// until Read has succeeded, so Write may only be called after that.
struct PlayerSaveData::LitePlayerDataForQuickJSONMerge
{
    std::unique_ptr<GameProgression> gameProgression;
    std::unique_ptr<GamePreferences> gamePreferences;

    /// Both records read from the text; false when it is no JSON object or lacks one of them.
    bool Read(const std::string& text)
    {
        engine::Json document;
        if (!engine::ParseJson(text, document) || !document.is_object())
            return false;
        const auto progression = document.find("gameProgression");
        const auto preferences = document.find("gamePreferences");
        if (progression == document.end() || !progression->is_object() || preferences == document.end() ||
            !preferences->is_object())
            return false;
        engine::FieldErrors errors;
        engine::FieldContext context(errors);
        gameProgression = std::make_unique<GameProgression>();
        engine::ReadRecord(*progression, *gameProgression, context);
        gamePreferences = std::make_unique<GamePreferences>();
        engine::ReadRecord(*preferences, *gamePreferences, context);
        // A member that cannot be read keeps its default and Read still succeeds; only a missing
        // record or a broken document makes it fail.
        if (!errors.Empty())
            engine::json_record::LogFieldErrors(errors);
        return true;
    }

    std::string Write()
    {
        engine::FieldErrors errors;
        engine::FieldContext context(errors);
        engine::Json document = engine::Json::object();
        engine::WriteRecord(*gameProgression, document["gameProgression"], context);
        engine::WriteRecord(*gamePreferences, document["gamePreferences"], context);
        return engine::DumpJson(document);
    }
};

PlayerSaveData::PlayerSaveData(std::unique_ptr<PlatformSaveHandler> handler) : saveHandler(std::move(handler))
{
    minSaveInterval = 2.0f;
    if (saveHandler)
        saveHandler->Init();
    SubscribeToRecords();
}

PlayerSaveData::~PlayerSaveData()
{
    // The retry routine refers to this object; it runs on the shared runner, which outlives it.
    if (saveTask.IsRunning())
        TaskRunner::EndTask(saveTask);
}

void PlayerSaveData::SubscribeToRecords()
{
    gameProgression.OnDataChanged.Add(this, &PlayerSaveData::TrySave);
    gamePreferences.OnDataChanged.Add(this, &PlayerSaveData::TrySave);
}

bool PlayerSaveData::HasProgress() const
{
    return gameProgression.HighestLevelCompleted() > 0;
}

bool PlayerSaveData::IsComplete(const HolmData* holm) const
{
    // Completion is judged by order, not stored per level: with highest completed 6, level 4
    // counts as complete. A null level never does.
    return holm && gameProgression.HighestLevelCompleted() >= static_cast<int32_t>(holm->holmId);
}

bool PlayerSaveData::IsDiscovered(const HolmData* holm) const
{
    return holm && gameProgression.HighestLevelDiscovered() >= static_cast<int32_t>(holm->holmId);
}

void PlayerSaveData::SetComplete(const HolmData* holm)
{
    if (!holm)
        return;
    // Replaying an earlier level passes the present value back, which the setter ignores, so no
    // event is raised and no save follows.
    gameProgression.HighestLevelCompleted(
        std::max(gameProgression.HighestLevelCompleted(), static_cast<int32_t>(holm->holmId)));
}

void PlayerSaveData::Load()
{
    if (!saveHandler)
        return;
    // Until the handler answers, the records hold defaults: writing them would replace the stored save.
    // What they hold now is kept so that changes made meanwhile can be told apart when the load lands.
    if (!loadPending)
        valuesBeforeLoad = GetSaveString();
    // Set before the handler is called: if it answered within the call, LoadData would clear the
    // flag, and setting it afterwards would block saving. A second Load while one is pending keeps
    // the first snapshot of values.
    loadPending = true;
    saveHandler->Load(this);
}

bool PlayerSaveData::ReadDocument(const std::string& saveData, bool remote)
{
    return ReadSaveText(saveData, *this, remote);
}

// `into` may be a temporary object, as in MergeRemoteData, but an unreadable text is set aside
// through this object's handler. False means the text could not be parsed; errors in single
// members still return true.
bool PlayerSaveData::ReadSaveText(const std::string& saveData, PlayerSaveData& into, bool remote)
{
    std::string error;
    engine::FieldErrors fieldErrors;
    if (!engine::FromJsonOverwrite(saveData, into, &error, &fieldErrors))
    {
        engine::LogErrorFormat("Error parsing Json: {0}", error);
        if (saveHandler)
            saveHandler->KeepUnreadableSaveData(saveData, remote);
        return false;
    }
    if (!fieldErrors.Empty())
    {
        // Members that could not be read keep their defaults, and the next save would write those over
        // the only copy of what the player had: the text goes aside first.
        engine::json_record::LogFieldErrors(fieldErrors);
        if (saveHandler)
            saveHandler->KeepUnreadableSaveData(saveData, remote);
    }
    return true;
}

void PlayerSaveData::ApplyChangesMadeWhileLoading()
{
    // The loading state is copied and reset first, because TrySave at the end would otherwise only
    // note another change instead of saving.
    const bool hadChanges = changedWhileLoading;
    const std::string before = std::move(valuesBeforeLoad);
    loadPending = false;
    changedWhileLoading = false;
    valuesBeforeLoad.clear();
    if (!hadChanges)
        return;
    engine::Json then;
    engine::Json meanwhile;
    if (!engine::ParseJson(before, then) || !engine::ParseJson(pendingValues, meanwhile))
        return;
    // Only the members the player changed while loading win over the loaded ones.
    engine::Json changed = engine::Json::object();
    // If only lastLevelPlayed went from 2 to 4 while loading, `changed` holds that one member, and
    // everything else keeps its loaded value.
    for (auto record = meanwhile.begin(); record != meanwhile.end(); ++record)
    {
        if (!record->is_object())
            continue;
        for (auto member = record->begin(); member != record->end(); ++member)
        {
            const auto old = then.find(record.key());
            if (old == then.end() || !old->is_object() || !old->contains(member.key()) ||
                (*old)[member.key()] != *member)
                changed[record.key()][member.key()] = *member;
        }
    }
    // Remembered because the overwrite replaces them. With 10 loaded and 3 reached meanwhile, the
    // overwrite leaves 3 and the maximum restores 10. lastLevelPlayed has no such guard: the newer
    // value wins even when lower.
    const int32_t loadedCompleted = gameProgression.highestLevelCompleted;
    const int32_t loadedDiscovered = gameProgression.highestLevelDiscovered;
    engine::FromJsonOverwrite(engine::DumpJson(changed), *this);
    // Progress made meanwhile never lowers the loaded progress.
    gameProgression.highestLevelCompleted = std::max(gameProgression.highestLevelCompleted, loadedCompleted);
    gameProgression.highestLevelDiscovered =
        std::max(gameProgression.highestLevelDiscovered, loadedDiscovered);
    // The fields were written directly, which raises no `OnDataChanged`, so the save has to be
    // requested here.
    TrySave();
}

void PlayerSaveData::LoadData(const std::string& saveData)
{
    // The current values must be captured before the next line overwrites them with the loaded
    // ones.
    if (changedWhileLoading)
        pendingValues = GetSaveString();
    ReadDocument(saveData, false);
    ApplyChangesMadeWhileLoading();
    EventExtensions::CallSafe(OnSaveDataLoaded, *this);
}

void PlayerSaveData::LoadWithRemoteConflict(const std::string& localData, const std::string& remoteData)
{
    if (changedWhileLoading)
        pendingValues = GetSaveString();
    ReadDocument(localData, false);
    // The order matters: local values first, then the remote ones merged in, and last the changes
    // made while loading.
    MergeRemoteData(remoteData);
    ApplyChangesMadeWhileLoading();
    EventExtensions::CallSafe(OnSaveDataLoaded, *this);
    // The merged result may differ from both stored copies, so it is written without waiting for
    // the interval.
    Save();
}

void PlayerSaveData::MergeRemoteData(const std::string& remoteData)
{
    // Reading into a temporary object leaves the live records untouched when the remote text
    // cannot be parsed.
    PlayerSaveData remote;
    if (!ReadSaveText(remoteData, remote, true))
        return;
    gameProgression.MergeRemoteData(remote.gameProgression);
    gamePreferences.MergeRemoteData(remote.gamePreferences);
}

void PlayerSaveData::ClearSaveData()
{
    engine::LogMessage("ClearSaveData()");
    gameProgression = GameProgression();
    gamePreferences = GamePreferences();
    // The records were replaced whole, along with their events, so this object subscribes again;
    // otherwise later changes would not reach TrySave. Clearing does not itself write a save.
    SubscribeToRecords();
}

void PlayerSaveData::Reset()
{
    // The setters ignore lower values, so the fields are zeroed directly and one event is raised
    // for all three. Preferences are kept.
    gameProgression.highestLevelCompleted = 0;
    gameProgression.highestLevelDiscovered = 0;
    gameProgression.lastLevelPlayed = 0;
    gameProgression.OnDataChanged.Raise();
}

bool PlayerSaveData::CanSaveNow() const
{
    // After a save at 10.0 with an interval of 2, a save at 11.5 has to wait and one at 12.0 may
    // go ahead.
    return engine::Time::GetRealtimeSinceStartup() >= lastSaveTime + minSaveInterval;
}

void PlayerSaveData::TrySave()
{
    if (loadPending)
    {
        changedWhileLoading = true;
        return;
    }
    if (CanSaveNow())
    {
        Save();
        return;
    }
    // One waiting routine is enough: the text is built when it finally saves, so changes made
    // during the wait are included.
    if (!saveTask.IsRunning())
        saveTask = TaskRunner::instance()->StartRoutine(SaveTask());
}

engine::Routine PlayerSaveData::SaveTask()
{
    while (!CanSaveNow())
        co_await engine::NextFrame{};
    Save();
}

void PlayerSaveData::Save()
{
    if (loadPending)
    {
        changedWhileLoading = true;
        return;
    }
    lastSaveTime = engine::Time::GetRealtimeSinceStartup();
    // This save already contains what the waiting routine would have written, so the routine is
    // ended.
    if (saveTask.IsRunning())
        TaskRunner::EndTask(saveTask);
    saveTask = {};
    if (saveHandler)
        saveHandler->Save(GetSaveString());
}

void PlayerSaveData::SavePendingChanges()
{
    // A running routine means a change is still unwritten. It is saved now, whatever the interval;
    // with no routine there is nothing to do.
    if (saveTask.IsRunning())
        Save();
}

std::string PlayerSaveData::GetSaveString()
{
    return engine::ToJson(*this);
}

std::string PlayerSaveData::Merge(const std::string& localData, const std::string& remoteData)
{
    LitePlayerDataForQuickJSONMerge local;
    LitePlayerDataForQuickJSONMerge remote;
    if (!local.Read(localData) || !remote.Read(remoteData))
    {
        engine::LogErrorFormat("Error parsing Json:\nLOCAL:{0}\nREMOTE:{1}", localData, remoteData);
        // When either text cannot be read, the local one is returned unchanged, so the caller
        // still gets a usable answer in place of a half merge.
        return localData;
    }
    // The merge goes into the local records, keeping the greater of each progress id: local 7 and
    // remote 9 give 9.
    local.gameProgression->MergeRemoteData(*remote.gameProgression);
    local.gamePreferences->MergeRemoteData(*remote.gamePreferences);
    return local.Write();
}

}  // namespace holms
