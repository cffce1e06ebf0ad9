#include "input/InputTypes.h"

#include "engine/content/TypeRegistry.h"
#include "input/ActiveControllerUI.h"
#include "input/AnimationInputBlocking.h"
#include "input/HolmInputManager.h"
#include "input/InputManager.h"
#include "input/MapInputManager.h"
#include "input/MappedInput.h"
#include "input/SnapshotInputManager.h"

namespace holms
{
void RegisterInputTypes()
{
    REGISTER_COMPONENT(HolmInputManager);
    REGISTER_COMPONENT(SnapshotInputManager);
    REGISTER_COMPONENT(MapInputManager);
    REGISTER_COMPONENT(MappedInput);
    REGISTER_COMPONENT(ActiveControllerUI);
    REGISTER_COMPONENT(AnimationInputBlocking);
    REGISTER_COMPONENT(InputManager);
}

}  // namespace holms
