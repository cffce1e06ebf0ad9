#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "stagetime/animation/SimpleStageTimeStateAnimator.h"

namespace holms
{
/// Every frame, plays on its state animator the state of the first pair whose scene object is active in
/// the hierarchy, else the default state.
class TriggerAnimatorIfSceneObjectIsOn : public engine::Behaviour
{
public:
    struct StatePair
    {
        template <class V>
        void Fields(V& v)
        {
            v("whichObject", whichObject);
            v("animState", animState);
        }

        engine::Ref<engine::GameObject> whichObject;
        int32_t animState = 0;
    };

    void Update() override;

    /// The state the pairs choose now.
    int32_t ChosenState() const;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("defaultState", defaultState);
        v("states", states);
    }

    engine::Ref<SimpleStageTimeStateAnimator> animator;
    int32_t defaultState = 0;
    std::vector<StatePair> states;
};

}  // namespace holms
