#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// The control of a patch of light-phobic vines, which recede while a light comes near and otherwise
/// grow over paths and the interactive objects they constrict. What is here so far is its answer to
/// whether the vines are active; the lights it watches, its volumes and the vines' looks complete it.
/// Until then no light ever comes near, so the vines are active exactly while the control is active
/// and enabled.
class LightPhobicVisualControl : public engine::Behaviour
{
public:
    /// False while the control is not active and enabled; otherwise true unless a light is near.
    virtual bool VinesAreActive() const { return IsActiveAndEnabled(); }

    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
