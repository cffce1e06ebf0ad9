#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class Selectable;
}

namespace holms
{
class CanvasGroupShowHideAnimator;

/// While its panel shows and nothing usable is selected, the first UI navigation input selects
/// `defaultSelected`, whatever the last submit was.
class CanvasGroupForceSelection : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("canvas", canvas);
        v("defaultSelected", defaultSelected);
    }

    engine::Ref<CanvasGroupShowHideAnimator> canvas;
    engine::Ref<engine::Selectable> defaultSelected;
};

/// Every frame, for pad and keyboard players with no usable selection, selects `selectable` when it is
/// interactable.
class DefaultButtonSelection : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("selectable", selectable);
    }

    engine::Ref<engine::Selectable> selectable;
};

/// At start, for pad and keyboard players, selects `button` at the task runner's next update.
class ButtonStartSelected : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
    }

    engine::Ref<engine::Selectable> button;
};

}  // namespace holms
