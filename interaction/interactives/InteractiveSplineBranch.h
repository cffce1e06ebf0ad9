#pragma once

#include "engine/core/Ref.h"
#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/paths/SplinePathBranch.h"

namespace holms
{
/// An interactive object whose use switches a path branch to its next exit. It does not ask the
/// controllers to recalculate: they meet the new exit when they next plan across the node.
class InteractiveSplineBranch : public InteractiveObject
{
public:
    /// Every controller may use it.
    bool InternalIsInteractable(StageTimeObjectController* interactingController) override;
    /// Switches the branch's exit; false (with a logged error) when there is no branch to switch.
    bool DoInteract(StageTimeObjectController* interactingController) override;

    template <class V>
    void Fields(V& v)
    {
        v("branch", branch);
        v("disableAutoFind", disableAutoFind);
    }

    engine::Ref<SplinePathBranch> branch;
    /// Authoring only.
    bool disableAutoFind = false;
};

}  // namespace holms
