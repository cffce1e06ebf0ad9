#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "splines/SplineObject.h"

namespace holms
{
class HolmData;

/// A level's spot on a menu screen's spline, switched on and off as the menu highlights it.
class MenuHolmObject : public SplineObject
{
public:
    bool isActivated() const { return _isActivated; }
    /// A different value is stored and announced (`OnActivated` / `OnDeactivated`), and the spot's line
    /// is lit (lerp value 1) or dimmed (0); the same value does nothing.
    void isActivated(bool value);

    /// Fills `lines` from the children when the content left it empty.
    void Awake() override;

    template <class V>
    void Fields(V& v)
    {
        SplineObject::Fields(v);
        v("holm", holm);
        v("_isActivated", _isActivated);
        v("lines", lines);
    }

    engine::Ref<HolmData> holm;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;
    engine::Ref<ScreenSpaceLines> lines;
};

}  // namespace holms
