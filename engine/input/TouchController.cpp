/*
 * Looks the custom controller up by source id on each call and stores no pointer, so clearing does
 * nothing when the lookup gives null.
 */
#include "engine/input/TouchController.h"

#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"

namespace engine
{
Controller* TouchController::GetController() const
{
    return customControllerSourceId < 0
               ? nullptr
               : InputMapping::FindCustomControllerBySourceId(customControllerSourceId);
}

void TouchController::ClearAllValues() const
{
    if (Controller* controller = GetController())
        controller->ClearElementValues();
}

}  // namespace engine
