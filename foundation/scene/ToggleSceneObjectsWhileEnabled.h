/*
 * Ties the active state of a list of objects to this component being enabled. Both engine
 * callbacks go through `Apply`, and no earlier state is remembered: disabling gives the inverse of
 * the entry, not what the object had before.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
/// While enabled, each listed object takes its `enabled` state; when disabled, the opposite.
class ToggleSceneObjectsWhileEnabled : public engine::Behaviour
{
public:
    struct SceneObjectBool
    {
        engine::Ref<engine::GameObject> sceneObject;
        // An entry left at this default switches its object off while the component is enabled.
        bool enabled = false;

        template <class V>
        void Fields(V& v)
        {
            v("sceneObject", sceneObject);
            v("enabled", enabled);
        }
    };

    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }

    template <class V>
    void Fields(V& v)
    {
        v("objectList", objectList);
    }

    std::vector<SceneObjectBool> objectList;

private:
    void Apply(bool whileEnabled);
};

}  // namespace holms
