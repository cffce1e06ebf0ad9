/*
 * Holds two separate steps for using up a carried glob: pushing a cinematic and taking the light
 * after a delay. The delayed step looks up holder, slot and glob only when it runs, so the state
 * at that moment counts and not the state when it was scheduled.
 */
#include "interaction/lantern/LanternLightTaking.h"

#include <memory>

#include "engine/log/Log.h"
#include "foundation/behaviours/TaskRunner.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void LanternLightTaking::PushCinematic(const StageTimeController_Cinematic::CinematicData& data,
                                       std::function<void()> onFinished, const engine::Object* owner)
{
    StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
    {
        engine::LogError("There is no stage time manager to play the cinematic on");
        return;
    }
    manager->PushTimeController(
        std::make_shared<StageTimeController_Cinematic>(data, std::move(onFinished), owner));
}

void LanternLightTaking::TakeLightAfterDelay(engine::Ref<StageTimeObjectController> controller,
                                             InteractiveObject* taker, float delay,
                                             std::function<void(Elemental&)> send)
{
    // The task can outlive the taker, so it captures a reference that can be tested later instead
    // of the raw pointer.
    const engine::Ref<InteractiveObject> takerRef(taker);
    auto take = [controller, takerRef, send]
    {
        InteractiveObject* object = takerRef.Get();
        StageTimeObjectController* user = controller.Get();
        LanternHolder* holder = user && user->IsLanternHolder() ? user->GetLanternHolder() : nullptr;
        const ElementalContainer* slot = holder ? holder->elementContainer() : nullptr;
        Elemental* glob = slot ? slot->GetElement() : nullptr;
        // A glob can only have been found through a holder, so `holder` needs no check of its own
        // below.
        if (!object || !glob)
            return;
        send(*glob);
        // Read after `send`, because that is the caller's code and the holder may have let the
        // lantern go during it.
        if (Lantern* lantern = holder->lantern.Get())
            lantern->PlaceLantern(object);
    };
    TaskRunner::DoAfterDelay(delay, std::move(take));
}

}  // namespace holms
