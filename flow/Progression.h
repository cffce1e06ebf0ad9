#pragma once

#include <memory>

#include "engine/event/Event.h"
#include "flow/PlayerSaveData.h"

namespace holms
{
/// Owner of the one active `PlayerSaveData`, and the list of those waiting for it. Until the save
/// system loads documents, the active data is a fresh record made on first use, which counts as a
/// completed load. Cleared at `Engine::Reset`.
class Progression
{
public:
    /// The active data, made on first use (the ready callbacks then run with it).
    static PlayerSaveData& activePlayerData();
    /// Active data exists.
    static bool IsDataLoaded();
    /// Makes `data` the active data and calls every ready callback with it, as a completed load does.
    static void SetActivePlayerData(std::unique_ptr<PlayerSaveData> data);

    /// Appends the callback; when data exists, also calls it at once with that data.
    template <class T, class C>
    static void AddCallbackWhenSaveDataIsReady(T* target, void (C::*callback)(PlayerSaveData&))
    {
        dataReadyCallbackFunctions.Add(target, callback);
        if (PlayerSaveData* data = Active())
            (static_cast<C*>(target)->*callback)(*data);
    }
    template <class T, class C>
    static void RemoveCallbackWhenSaveDataIsReady(T* target, void (C::*callback)(PlayerSaveData&))
    {
        dataReadyCallbackFunctions.Remove(target, callback);
    }
    static size_t CallbackCount() { return dataReadyCallbackFunctions.Count(); }

private:
    static PlayerSaveData* Active();

    static inline engine::Event<PlayerSaveData&> dataReadyCallbackFunctions;
};

}  // namespace holms
