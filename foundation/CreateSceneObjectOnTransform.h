#pragma once

#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
/// Creates blueprint instances under chosen transforms when its level starts, then removes itself.
class CreateSceneObjectOnTransform : public engine::Behaviour
{
public:
    struct Creator
    {
        engine::Ref<engine::Blueprint> blueprint;
        engine::Ref<engine::Transform> tx;

        /// The instance keeps its own local placement under `tx`.
        void Create() const;

        template <class V>
        void Fields(V& v)
        {
            v("blueprint", blueprint);
            v("tx", tx);
        }
    };

    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("createBlueprints", createBlueprints);
    }

    std::vector<Creator> createBlueprints;
};

}  // namespace holms
