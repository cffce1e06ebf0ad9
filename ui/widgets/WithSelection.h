#pragma once

#include "engine/ui/Selectable.h"
#include "ui/widgets/ISelectableAccessor.h"

namespace holms
{
/// A platform control that reports every change of its visual state through `onSelectionChanged`,
/// after the control's own transition. The state is the control's own from the first instant of the
/// change, a deselect included.
template <class Widget>
class WithSelection : public Widget, public ISelectableAccessor
{
public:
    engine::Selectable* selectable() override { return this; }
    SelectionHelper::UISelectionState selectionState() const override
    {
        return static_cast<SelectionHelper::UISelectionState>(this->GetCurrentSelectionState());
    }
    SelectionHelper::SelectionChangedEvent& onSelectionChanged() override { return m_onSelectionChanged; }

    SelectionHelper::SelectionChangedEvent m_onSelectionChanged;

protected:
    void DoStateTransition(engine::Selectable::SelectionState state, bool instant) override
    {
        Widget::DoStateTransition(state, instant);
        m_onSelectionChanged.Raise(this, static_cast<SelectionHelper::UISelectionState>(state));
    }
};

}  // namespace holms
