#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
/// Keeps the pause menu's cheat panel hidden: cheats are always off in this build's menus.
class CheatPanel : public engine::Behaviour
{
public:
    /// Subscribes to the parent panel's will-show.
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("canvas", canvas);
        v("parentCanvas", parentCanvas);
    }

    static constexpr bool ForceDisableCheats = true;

    /// Its object is the cheat panel.
    engine::Ref<engine::Component> canvas;
    engine::Ref<CanvasGroupShowHideAnimator> parentCanvas;

private:
    void OnParentWillShow();

    engine::Ref<CanvasGroupShowHideAnimator> subscribedPanel;
};

}  // namespace holms
