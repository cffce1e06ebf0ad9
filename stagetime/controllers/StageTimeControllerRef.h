#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// How the stage time manager holds a controller. Plain controllers (a cinematic, a lerp, ...) are made
/// by their users and handed over as shared pointers, which the slot keeps alive; components that are
/// controllers (the level input manager, the level intro) are held by handle, so a destroyed component
/// reads as none rather than dangling.
class StageTimeControllerRef
{
public:
    StageTimeControllerRef() = default;
    StageTimeControllerRef(std::nullptr_t) {}
    template <class T>
    StageTimeControllerRef(std::shared_ptr<T> controller) : owned(std::move(controller))
    {
    }
    /// A component that implements the interface. A controller that is not an engine object cannot be
    /// held this way (nothing would say when it dies): it is refused with a logged error.
    StageTimeControllerRef(IStageTimeController* component);

    IStageTimeController* Get() const { return owned ? owned.get() : component.Get(); }
    IStageTimeController* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const StageTimeControllerRef& a, const StageTimeControllerRef& b)
    {
        return a.Get() == b.Get();
    }
    friend bool operator==(const StageTimeControllerRef& a, const IStageTimeController* b)
    {
        return a.Get() == b;
    }

private:
    std::shared_ptr<IStageTimeController> owned;
    engine::Ref<IStageTimeController> component;
};

}  // namespace holms
