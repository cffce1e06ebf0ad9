#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

namespace holms
{
/// Pulls the body on its object towards another object every frame, harder the farther away it is.
class ApplyPullForce : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("attractedTo", attractedTo);
        v("strengthOfAttraction", strengthOfAttraction);
    }

    engine::Ref<engine::GameObject> attractedTo;
    /// Newtons per world unit of distance.
    float strengthOfAttraction = 5.0f;
};

}  // namespace holms
