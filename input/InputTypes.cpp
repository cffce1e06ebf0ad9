#include "input/InputTypes.h"

#include "engine/content/TypeRegistry.h"
#include "input/HolmInputManager.h"
#include "input/InputManager.h"

namespace holms
{
void RegisterInputTypes()
{
    REGISTER_COMPONENT(InputManager);
    REGISTER_COMPONENT(HolmInputManager);
}

}  // namespace holms
