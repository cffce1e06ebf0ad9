#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"

namespace holms
{
class IConfigurableStartTime;

/// A stored reference to a component that implements `IConfigurableStartTime`, read and written
/// through that interface. A referenced component that does not implement it counts as none; the first
/// use reports it.
struct ConfigurableStartTimeSceneObject
{
    /// The component as `IConfigurableStartTime`; null when the reference is empty, the component gone,
    /// or it does not implement the interface. Valid for the call.
    IConfigurableStartTime* activated() const;

    /// 0 without a component.
    float GetStartTime() const;
    /// Ignored without a component.
    void SetStartTime(float value) const;
    /// `NONE` without a component.
    TimeType GetTimeScale() const;
    void SetTimeScale(TimeType value) const;

    /// The component's clock has reached its start time; false without a component.
    bool IsAfterTime() const;

    template <class V>
    void Fields(V& v)
    {
        v("activatedObject", activatedObject);
    }

    engine::Ref<engine::Component> activatedObject;

private:
    /// A wrong component is reported once per reference, not at every read.
    mutable bool reportedWrongType = false;
};

}  // namespace holms
