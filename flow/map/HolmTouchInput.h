#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace holms
{
class HolmReferenceObject;

/// A tap on one level island of the map: select its marker, enter it when it is already the selection,
/// or move to the neighbouring memory. A press that dragged the route is not a tap.
class HolmTouchInput : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerClickHandler
{
public:
    /// A press that moved the route preview by more than this (route parameter) was a drag.
    static constexpr float kDragTolerance = 0.01f;

    void OnPointerDown(const engine::PointerEventData&) override {}
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    bool IsMemoryFocused() const;
    bool IsNextMemory() const;
    bool IsPreviousMemory() const;

    template <class V>
    void Fields(V& v)
    {
        v("holmObject", holmObject);
    }

    engine::Ref<HolmReferenceObject> holmObject;
};

}  // namespace holms
