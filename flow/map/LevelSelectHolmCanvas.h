#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace holms
{
class HolmReferenceObject;

/// Shows the selected level's name on the map.
class LevelSelectHolmCanvas : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("text", text);
    }

    engine::Ref<engine::Text> text;

private:
    void OnSelectionChanged(HolmReferenceObject* prev, HolmReferenceObject* selected);
};

}  // namespace holms
