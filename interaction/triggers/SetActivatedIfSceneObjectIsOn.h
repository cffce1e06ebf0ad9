#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedSceneObject.h"

namespace holms
{
/// Every frame, switches its wires on while `whichObject` is active in the hierarchy and off otherwise
/// (off also when `whichObject` is none).
class SetActivatedIfSceneObjectIsOn : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("whichObject", whichObject);
        v("sceneObjectsToActivate", sceneObjectsToActivate);
    }

    engine::Ref<engine::GameObject> whichObject;
    std::vector<ActivatedSceneObject> sceneObjectsToActivate;
};

}  // namespace holms
