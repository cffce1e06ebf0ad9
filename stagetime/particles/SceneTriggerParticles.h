#pragma once

#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "stagetime/particles/StageTimeParticles.h"

namespace holms
{
/// Level data for stage-time particles spawned from a trigger volume. It does nothing by itself.
class SceneTriggerParticles : public engine::Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("triggerZone", triggerZone);
        v("blueprint", blueprint);
        v("particles", particles);
        v("container", container);
    }

    /// The level's trigger volume.
    engine::Ref<engine::Component> triggerZone;
    /// Must hold a `StageTimeParticles` at its root.
    engine::Ref<engine::Blueprint> blueprint;
    std::vector<engine::Ref<StageTimeParticles>> particles;
    engine::Ref<engine::Transform> container;
};

}  // namespace holms
