#pragma once

#include "ui/widgets/SelectionHelper.h"

namespace engine
{
class Selectable;
}

namespace holms
{
/// A widget that reports every change of its visual selection state.
class ISelectableAccessor
{
public:
    virtual ~ISelectableAccessor() = default;
    /// The widget itself.
    virtual engine::Selectable* selectable() = 0;
    virtual SelectionHelper::UISelectionState selectionState() const = 0;
    virtual SelectionHelper::SelectionChangedEvent& onSelectionChanged() = 0;
};

}  // namespace holms
