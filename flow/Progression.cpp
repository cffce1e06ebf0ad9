#include "flow/Progression.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/behaviours/EventExtensions.h"
#include "platform/PlatformSaveHandler_AndroidGPGS.h"
#include "platform/PreferenceStorePlatformSaveHandler.h"

namespace holms
{
namespace
{
std::unique_ptr<PlayerSaveData>& Slot()
{
    static std::unique_ptr<PlayerSaveData> data;
    return data;
}

Progression::SaveHandlerFactory& Factory()
{
    static Progression::SaveHandlerFactory factory;
    return factory;
}

std::unique_ptr<PlatformSaveHandler> PlatformSaveHandlerForThisDevice()
{
    if (Factory())
        return Factory()();
    if (engine::Application::GetPlatform() == engine::RuntimePlatform::Android)
        return std::make_unique<PlatformSaveHandler_AndroidGPGS>();
    return std::make_unique<PreferenceStorePlatformSaveHandler>();
}

bool subscribed = false;
}  // namespace

const int Progression::resetHook = engine::Engine::AddResetHook([] { Progression::ResetState(); });

void Progression::ResetState()
{
    Slot().reset();
    Factory() = nullptr;
    _hasLoaded = false;
}

PlayerSaveData& Progression::activePlayerData()
{
    if (!Slot())
        LoadPlayerData();
    return *Slot();
}

void Progression::LoadPlayerData()
{
    // Subscribed once, however often data is made, so that every load reaches the callbacks once.
    if (!subscribed)
    {
        PlayerSaveData::OnSaveDataLoaded.Add(&Progression::HandleOnSaveDataLoaded);
        subscribed = true;
    }
    // The old data (and its handler) goes only once the new one is in place, so that nothing asking for
    // the active data in between finds none.
    std::unique_ptr<PlayerSaveData> old = std::move(Slot());
    Slot() = std::make_unique<PlayerSaveData>(PlatformSaveHandlerForThisDevice());
    old.reset();
    Slot()->Load();
}

bool Progression::IsDataLoaded()
{
    return Slot() != nullptr;
}

void Progression::Load()
{
    if (Slot())
        Slot()->Load();
}

void Progression::SavePendingChanges()
{
    if (Slot())
        Slot()->SavePendingChanges();
}

void Progression::SetSaveHandlerFactory(SaveHandlerFactory factory)
{
    Factory() = std::move(factory);
}

PlayerSaveData* Progression::Active()
{
    return Slot().get();
}

void Progression::HandleOnSaveDataLoaded(PlayerSaveData& data)
{
    _hasLoaded = true;
    EventExtensions::CallSafe(dataReadyCallbackFunctions, data);
}

}  // namespace holms
