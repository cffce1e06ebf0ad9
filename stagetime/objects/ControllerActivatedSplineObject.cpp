/*
 * Keeps the on/off state of a spline object and answers whether that state applies to a given
 * controller. A switch stores the new value first, then notes a path change, raises the event and
 * calls the subclass hook, so handlers and hook already read the new state. The queries change
 * nothing.
 */
#include "stagetime/objects/ControllerActivatedSplineObject.h"

#include "foundation/behaviours/EventExtensions.h"
#include "foundation/game/CharacterIdentifierHelper.h"
#include "splines/PathChanges.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void ControllerActivatedSplineObject::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    _isActivated = value;
    PathChanges::Note();
    if (value)
    {
        EventExtensions::CallSafe(OnActivated);
        Activated();
    }
    else
    {
        EventExtensions::CallSafe(OnDeactivated);
        Deactivated();
    }
}

void ControllerActivatedSplineObject::PlayMode_Initialise()
{
    SplineObject::PlayMode_Initialise();
    if (_isActivated)
        Activated();
}

bool ControllerActivatedSplineObject::PassesWhiteListCheck(StageTimeObjectController* controller) const
{
    if (whiteList.empty())
        return true;
    const Character* character = controller ? controller->character() : nullptr;
    // With a list set, a null controller or one without a character is refused.
    if (!character)
        return false;
    return CharacterIdentifierHelper::Contains(whiteList, character->identifier);
}

bool ControllerActivatedSplineObject::IsActiveForController(StageTimeObjectController* controller) const
{
    if (!PassesWhiteListCheck(controller))
        return false;
    if (isToggledByLight && controller && controller->IsLanternHolder())
    {
        const ILanternHolder* holder = controller->GetLanternHolderInterface();
        // Under a lit lantern a stored true reads as false and the reverse; otherwise the plain
        // state below applies.
        if (holder && holder->HasLight())
            return !_isActivated;
    }
    return _isActivated;
}

}  // namespace holms
