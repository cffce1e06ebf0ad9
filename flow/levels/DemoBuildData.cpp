/*
 * Keeps one process-wide reference to the build-switch asset, filled by an asset that registers
 * itself or, on the first lookup, from the level catalogue. Whichever comes first stays until the
 * engine's reset hook clears it.
 */
#include "flow/levels/DemoBuildData.h"

#include "engine/core/Engine.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"

namespace holms
{
engine::Ref<DemoBuildData>& DemoBuildData::Registered()
{
    static engine::Ref<DemoBuildData> registered;
    // A function-local static, so the hook is added once, on the first access.
    static const int resetHook = engine::Engine::AddResetHook([] { registered = nullptr; });
    (void)resetHook;
    return registered;
}

DemoBuildData* DemoBuildData::instance()
{
    engine::Ref<DemoBuildData>& registered = Registered();
    if (!registered)
    {
        if (const LevelSequenceList* catalogue = LevelSequenceList::instance())
            registered = catalogue->demoBuildData;
    }
    return registered.Get();
}

void DemoBuildData::Init()
{
    engine::Ref<DemoBuildData>& registered = Registered();
    if (!registered)
        registered = engine::Ref<DemoBuildData>(this);
}

bool DemoBuildData::IsChinaBuild()
{
    const DemoBuildData* data = instance();
    return data && data->ChinaMOCBuild;
}

}  // namespace holms
