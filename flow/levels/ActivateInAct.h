#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "flow/levels/Act.h"
#include "foundation/activation/ActivatedSceneObject.h"

namespace holms
{
/// Keeps an activation target on while the level is in one of the listed acts, and off otherwise (also
/// when the level has no act manager). Outside play mode the target holds `activatedInEditMode`.
class ActivateInAct : public engine::Behaviour
{
public:
    /// Without a target that resolves, binds to the first activation component on its own object.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("actsEnabledIn", actsEnabledIn);
        v("activatedInEditMode", activatedInEditMode);
    }

    ActivatedSceneObject target;
    std::vector<Act> actsEnabledIn{Act::Act1, Act::Act2};
    bool activatedInEditMode = false;
};

}  // namespace holms
