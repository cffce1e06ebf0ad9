#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/activation/ActivatedSceneObject.h"

namespace holms
{
/// Every frame, switches its wires by whether any tracked transform is inside a trigger volume: on while
/// present for the entries that turn on when present, the other way round for the rest. Without a
/// volume it logs that once and switches nothing.
class ProximityTriggerActivator : public engine::Behaviour
{
public:
    struct Activations
    {
        template <class V>
        void Fields(V& v)
        {
            v("target", target);
            v("turnOnWhenPresent", turnOnWhenPresent);
        }

        ActivatedSceneObject target;
        bool turnOnWhenPresent = false;
    };

    void Update() override;

    /// Some tracked transform, taken in order, has its position inside the volume; false without one.
    bool IsPresent() const;

    template <class V>
    void Fields(V& v)
    {
        v("triggerVolume", triggerVolume);
        v("trackObjects", trackObjects);
        v("activations", activations);
    }

    engine::Ref<engine::Collider> triggerVolume;
    std::vector<engine::Ref<engine::Transform>> trackObjects;
    std::vector<Activations> activations;

private:
    bool reportedMissingVolume = false;
};

}  // namespace holms
