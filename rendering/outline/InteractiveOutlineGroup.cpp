/*
 * Ties an outline group to the interaction it advertises. Construction gathers outliners through
 * the base class; Activate then starts the interaction, and Finish fades the outline out. Object
 * and controller are held as references that can become empty, so the object is checked again on
 * each use.
 */
#include "rendering/outline/InteractiveOutlineGroup.h"

#include "interaction/InteractiveObject.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms
{
// The explicit Component vector picks the base overload that searches below each entry; a null
// entry adds nothing.
InteractiveOutlineGroup::InteractiveOutlineGroup(OutlineSettings* outlineSettings,
                                                 InteractiveObject* interactable,
                                                 StageTimeObjectController* controller)
    : OutlineGroup(outlineSettings, std::vector<engine::Component*>{interactable, controller}),
      _interactable(interactable),
      _controller(controller)
{
}

InteractiveOutlineGroup::InteractiveOutlineGroup(OutlineSettings* outlineSettings,
                                                 InteractiveObject* interactable,
                                                 StageTimeObjectController* controller,
                                                 const std::vector<ObjectOutliner*>& outlinerList)
    : InteractiveOutlineGroup(outlineSettings, interactable, controller)
{
    // These follow the outliners already gathered from the object and controller; duplicates are
    // not filtered out.
    for (ObjectOutliner* outliner : outlinerList)
        outliners.emplace_back(outliner);
}

InteractiveOutlineGroup::InteractiveOutlineGroup(OutlineSettings* outlineSettings,
                                                 InteractiveObject* interactable,
                                                 StageTimeObjectController* controller,
                                                 const std::vector<engine::Component*>& parents)
    : InteractiveOutlineGroup(outlineSettings, interactable, controller)
{
    for (const engine::Component* parent : parents)
        AddFromParent(parent);
}

bool InteractiveOutlineGroup::Activate()
{
    InteractiveObject* object = _interactable.Get();
    if (!object || object->isInteracting())
        return false;
    return object->Interact(_controller.Get());
}

void InteractiveOutlineGroup::Finish()
{
    // EndPop has to come first. If Hide cleared a faint outline beforehand, EndPop would set the
    // timer back to 0 and the group would no longer count as finished.
    EndPop();
    Hide();
}

}  // namespace holms
