/*
 * Turns a use into an exit switch on the linked path branch; a missing branch is noticed only in
 * DoInteract, which then fails.
 */
#include "interaction/interactives/InteractiveSplineBranch.h"

#include "engine/log/Log.h"

namespace holms
{
bool InteractiveSplineBranch::InternalIsInteractable(StageTimeObjectController*)
{
    return true;
}

bool InteractiveSplineBranch::DoInteract(StageTimeObjectController*)
{
    SplinePathBranch* target = branch.Get();
    if (!target)
    {
        engine::LogError(GetName() + " has no branch to switch", this);
        return false;
    }
    target->SwitchExit();
    return true;
}

}  // namespace holms
