#include "interaction/lantern/LanternController.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
void LanternController::Awake()
{
    SingletonBehaviour<LanternController>::Awake();
    if (instance() != this)
        return;
    Lantern* level = lantern.Get();
    if (!level)
    {
        engine::LogError(engine::Format("{0}: the level's LanternController has no lantern", GetName()),
                         this);
        return;
    }
    level->Initialise(startsWithLantern.Get());
}

void LanternController::Start()
{
    Lantern* level = lantern.Get();
    if (startsLit && level && !level->IsLit())
        level->Light();
}

}  // namespace holms
