#pragma once

#include <functional>
#include <memory>

#include "engine/event/Event.h"
#include "flow/PlayerSaveData.h"

namespace holms
{
class PlatformSaveHandler;

/// Owner of the one active `PlayerSaveData`, and of the list of those waiting for it to be loaded. The
/// active data lives until the next `LoadPlayerData` or `Engine::Reset`.
class Progression
{
public:
    using SaveHandlerFactory = std::function<std::unique_ptr<PlatformSaveHandler>()>;

    /// The active data; made (and loaded) by `LoadPlayerData` on first use.
    static PlayerSaveData& activePlayerData();
    /// Makes new active data with the platform's save handler (on Android the Play Games handler,
    /// elsewhere the preference-store handler) and loads it.
    static void LoadPlayerData();
    /// Active data exists, loaded or not.
    static bool IsDataLoaded();
    /// A load has finished since start (or the last `Engine::Reset`).
    static bool HasLoaded() { return _hasLoaded; }
    /// Loads the active data again through its handler; nothing without active data.
    static void Load();
    /// Writes a change of the active data that is still waiting for the save spacing; called when the
    /// application shuts down. Nothing without active data or without a waiting change.
    static void SavePendingChanges();

    /// Replaces the platform's choice of save handler (tests, other platforms); none restores it.
    /// Back to the platform's choice at `Engine::Reset`.
    static void SetSaveHandlerFactory(SaveHandlerFactory factory);

    /// Appends the callback; when data exists, also calls it at once with that data. One added before
    /// loading finishes is therefore called twice: now with the current values and when loading ends.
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
    static void HandleOnSaveDataLoaded(PlayerSaveData& data);
    /// The active data, the factory and the loaded flag go at `Engine::Reset`; the callbacks stay with
    /// their owners, who remove them.
    static void ResetState();

    static const int resetHook;

    static inline bool _hasLoaded = false;
    static inline engine::Event<PlayerSaveData&> dataReadyCallbackFunctions;
};

}  // namespace holms
