#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedSceneObject.h"

namespace holms
{
class LightPhobicControlArea;

/// Switches a target by a control area's vines: on exactly while "vines active" equals `onByDefault`.
class LightPhobicBranchToggle : public engine::Behaviour
{
public:
    void Update() override;

    /// The vines count as not active without a control.
    bool IsBranchActive() const;

    template <class V>
    void Fields(V& v)
    {
        v("control", control);
        v("sceneObjectToToggle", sceneObjectToToggle);
        v("onByDefault", onByDefault);
    }

    engine::Ref<LightPhobicControlArea> control;
    ActivatedSceneObject sceneObjectToToggle;
    bool onByDefault = false;
};

}  // namespace holms
