#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/elementals/ElementalWander.h"

namespace holms
{
class ElementalHoverZone;

/// Lets its object drift inside a hover zone the way a light glob does: placed at the zone with scale 0
/// when it starts, then wandering late in every frame.
class SimpleWander : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("wanderZone", wanderZone);
        v("wanderBehaviour", wanderBehaviour);
        v("updateInEditor", updateInEditor);
    }

    engine::Ref<ElementalHoverZone> wanderZone;
    ElementalWander wanderBehaviour;
    bool updateInEditor = false;

private:
    bool Runs() const;
};

}  // namespace holms
