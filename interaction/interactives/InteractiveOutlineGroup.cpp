/*
 * Ties an outline to the interactable and controller it stands for, so that whoever holds the
 * outline can start that interaction. The two longer constructors delegate to the shortest one,
 * which has the base group built from the pair, and then append their own outliners. Activate
 * hands the use on to the interactable, and Finish deals only with the visible side.
 */
#include "interaction/interactives/InteractiveOutlineGroup.h"

#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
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
    // The base has gathered its outliners by now, so the given ones come after them.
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
    InteractiveObject* target = _interactable.Get();
    // The interactable is held by a Ref and may be gone by now. One in use is refused here, so a
    // repeated call does not reach Interact.
    if (!target || target->isInteracting())
        return false;
    return target->Interact(_controller.Get());
}

void InteractiveOutlineGroup::Finish()
{
    // This does not take the group off the outline manager's lists; FadeOutAndRemoveOutlineGroup
    // does that.
    EndPop();
    Hide();
}

}  // namespace holms
