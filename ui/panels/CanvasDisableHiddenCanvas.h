#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
/// Switches a panel's scene object off while the panel is hidden, and back on as a show begins (before
/// its fade starts, so the fade can run).
class CanvasDisableHiddenCanvas : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("canvasShowHideAnimator", canvasShowHideAnimator);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<CanvasGroupShowHideAnimator> canvasShowHideAnimator;

private:
    void Check();
    void Reactivate();
};

}  // namespace holms
