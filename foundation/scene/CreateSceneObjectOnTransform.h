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

        /// The instance keeps its own local placement under `tx`; none when it could not be made.
        engine::GameObject* Create() const;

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

private:
    /// The blueprints whose copies, one inside the other, hold this one (none for a level's own).
    std::vector<const engine::Blueprint*> createdBy;
};

}  // namespace holms
