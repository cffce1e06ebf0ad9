#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "splines/SplineObject.h"

namespace holms
{
class HolmData;

/// A level's spot on a menu screen's spline, switched on and off as the menu highlights it.
class MenuHolmObject : public SplineObject
{
public:
    bool isActivated() const { return _isActivated; }
    /// A different value is stored and announced (`OnActivated` / `OnDeactivated`); the same value does
    /// nothing.
    void isActivated(bool value);

    template <class V>
    void Fields(V& v)
    {
        SplineObject::Fields(v);
        v("holm", holm);
        v("_isActivated", _isActivated);
    }

    engine::Ref<HolmData> holm;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;
};

}  // namespace holms
