/*
 * Declares components that hold data and have no methods except `Fields`, which hands each setting
 * to a visitor under its name.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

// Components that physics props carry for their settings only; the game gives them no behaviour.

namespace engine
{
class Rigidbody;
class Transform;
}  // namespace engine

namespace holms
{
class PopcornSim : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V&)
    {
    }
};

// Nothing here reads or updates these values, `myStartPos` included; they are only passed through
// `Fields`.
class TriggerGravityWhenMoved : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("moveAmount", moveAmount);
        v("body", body);
        v("myStartPos", myStartPos);
    }

    float moveAmount = 0.5f;
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 myStartPos{0.0f};
};

class TriggerGravityWhenObjectIsBelowMyY : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        // The text is the setting's name as the visitor sees it, so renaming a member should leave
        // it unchanged.
        v("body", body);
        v("checkObject", checkObject);
        v("yOffset", yOffset);
    }

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> checkObject;
    float yOffset = 0.0f;
};

}  // namespace holms
