#include "flow/Progression.h"

#include <utility>

#include "engine/core/Engine.h"

namespace holms
{
namespace
{
std::unique_ptr<PlayerSaveData>& Slot()
{
    static std::unique_ptr<PlayerSaveData> data;
    return data;
}

const int resetHook = engine::Engine::AddResetHook([] { Slot().reset(); });
}  // namespace

PlayerSaveData& Progression::activePlayerData()
{
    if (!Slot())
        SetActivePlayerData(std::make_unique<PlayerSaveData>());
    return *Slot();
}

bool Progression::IsDataLoaded()
{
    return Slot() != nullptr;
}

void Progression::SetActivePlayerData(std::unique_ptr<PlayerSaveData> data)
{
    if (!data)
        return;
    Slot() = std::move(data);
    dataReadyCallbackFunctions.Raise(*Slot());
}

PlayerSaveData* Progression::Active()
{
    return Slot().get();
}

}  // namespace holms
