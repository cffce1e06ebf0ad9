#pragma once

#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "flow/GamePreferences.h"
#include "flow/GameProgression.h"
#include "platform/IDataLoadedListener.h"

namespace holms
{
class HolmData;
class PlatformSaveHandler;

/// The player's saved state: the progression and preferences records, read from and written to one
/// compact JSON document through a platform save handler. Any change of either record requests a save;
/// saves are spaced at least `minSaveInterval` seconds of real time apart, a change in between being
/// carried by one later save.
///
/// A document that cannot be read leaves the values as they were, is logged, and is handed to the
/// handler to keep aside before anything is written over it; so is one with members that cannot be read.
/// Between `Load` and the handler's answer nothing is saved; changes made meanwhile are put back over
/// what loads and saved then.
class PlayerSaveData : public IDataLoadedListener
{
public:
    /// The document fields only, for `Merge`; a record stays none unless the text holds it.
    struct LitePlayerDataForQuickJSONMerge;

    /// `handler` (may be none) is initialised here and kept for the object's life.
    explicit PlayerSaveData(std::unique_ptr<PlatformSaveHandler> handler = nullptr);
    ~PlayerSaveData() override;
    PlayerSaveData(const PlayerSaveData&) = delete;
    PlayerSaveData& operator=(const PlayerSaveData&) = delete;

    /// Raised with the data whose loading has finished (read or not).
    static inline engine::Event<PlayerSaveData&> OnSaveDataLoaded;

    /// Some level has been completed.
    bool HasProgress() const;
    /// The saved highest completed id is at least the level's; false for none.
    bool IsComplete(const HolmData* holm) const;
    /// The saved highest discovered id is at least the level's; false for none.
    bool IsDiscovered(const HolmData* holm) const;
    /// Raises the highest completed id to the level's; nothing for none.
    void SetComplete(const HolmData* holm);

    /// Asks the handler for the document; it answers through `LoadData` or `LoadWithRemoteConflict`.
    /// Nothing without a handler.
    void Load();
    void LoadData(const std::string& saveData) override;
    /// Reads the local copy, merges the remote one into it, reports the load and saves the merge at once.
    void LoadWithRemoteConflict(const std::string& localData, const std::string& remoteData) override;
    /// Merges a remote document: the greatest of each level id, the local preferences. A remote document
    /// that cannot be read is logged and ignored.
    void MergeRemoteData(const std::string& remoteData);
    /// Fresh records, subscribed again; no event and no save.
    void ClearSaveData() override;
    /// Clears the progression (all ids 0), which requests a save; the preferences stay.
    void Reset();

    /// Saves now when `CanSaveNow`, else makes sure one retry routine waits for it.
    void TrySave();
    bool CanSaveNow() const;
    /// Writes the document through the handler now, ending a waiting retry routine.
    void Save();
    /// Saves now when a change is still waiting for the save spacing; nothing otherwise. For shutdown,
    /// so that a change made in the last two seconds is not lost.
    void SavePendingChanges();
    std::string GetSaveString();
    /// The remote document merged into the local one, as text. When either cannot be read or lacks a
    /// record, logs both and answers the local text unchanged, so that storing the answer loses nothing.
    static std::string Merge(const std::string& localData, const std::string& remoteData);

    PlatformSaveHandler* GetSaveHandler() const { return saveHandler.get(); }
    bool IsSaveTaskRunning() const { return saveTask.IsRunning(); }

    template <class V>
    void Fields(V& v)
    {
        v("gameProgression", gameProgression);
        v("gamePreferences", gamePreferences);
    }

    GameProgression gameProgression;
    GamePreferences gamePreferences;
    float minSaveInterval = 2.0f;

private:
    void SubscribeToRecords();
    /// Reads the text into this object; false (logged, the text kept aside) when it is no document.
    bool ReadDocument(const std::string& saveData, bool remote);
    /// Reads the text into `into`; the text goes to the handler to keep aside when it is no document or
    /// any member could not be read.
    bool ReadSaveText(const std::string& saveData, PlayerSaveData& into, bool remote);
    /// Ends the wait for the handler's answer, putting back over the loaded values what was changed
    /// meanwhile, and requests a save when anything was.
    void ApplyChangesMadeWhileLoading();
    engine::Routine SaveTask();

    engine::RoutineHandle saveTask;
    float lastSaveTime = 0.0f;
    /// Asked the handler for the document and not answered yet: nothing is saved meanwhile.
    bool loadPending = false;
    bool changedWhileLoading = false;
    std::string valuesBeforeLoad;
    std::string pendingValues;
    std::unique_ptr<PlatformSaveHandler> saveHandler;
};

}  // namespace holms
