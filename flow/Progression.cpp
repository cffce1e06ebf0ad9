#include "flow/Progression.h"

#include "engine/core/Engine.h"
#include "flow/PlayerSaveData.h"

namespace holms
{
namespace
{
std::unique_ptr<PlayerSaveData>& Active()
{
    static std::unique_ptr<PlayerSaveData> active;
    static const int resetHook = engine::Engine::AddResetHook([] { active.reset(); });
    (void)resetHook;
    return active;
}
}  // namespace

PlayerSaveData& Progression::activePlayerData()
{
    std::unique_ptr<PlayerSaveData>& active = Active();
    if (!active)
        active = std::make_unique<PlayerSaveData>();
    return *active;
}

bool Progression::IsDataLoaded()
{
    return static_cast<bool>(Active());
}

}  // namespace holms
