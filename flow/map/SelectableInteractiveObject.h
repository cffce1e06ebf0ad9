#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/SelectionHelper.h"

namespace holms
{
class InteractiveObject;
class StageTimeObjectController;

/// A UI selectable that stands for an interactive object on the overworld map: selecting it offers the
/// object, submitting uses it. One static switch blocks them all: while set none can be submitted or
/// navigated from, and their selectable zones do not offer them.
class SelectableInteractiveObject : public engine::Selectable
{
public:
    void Awake() override;
    void OnDestroy() override;

    void OnSelect() override;
    void OnDeselect() override;
    /// Uses the object, unless input is blocked, a level is loading or selection is blocked.
    void OnSubmit() override;

    /// None while selection is blocked; otherwise the neighbour when it exists and is interactable.
    engine::Selectable* FindSelectableOnLeft() const override;
    engine::Selectable* FindSelectableOnRight() const override;
    engine::Selectable* FindSelectableOnUp() const override;
    engine::Selectable* FindSelectableOnDown() const override;

    /// The control is interactable and selection is not blocked.
    bool IsInteractable() const override;
    /// Highlighted while selected, else Normal when interactable, else Disabled.
    SelectionHelper::UISelectionState selectionState() const;
    engine::Selectable* selectable() { return this; }
    bool isSelected() const { return IsSelected; }
    /// No more pad navigation from here.
    void BreakSelection();
    /// Makes this object the UI selection; the event system tells the old selection first. Without an
    /// event system it is only marked selected.
    void Select();
    /// The selectable of the UI's current selection, or null.
    static SelectableInteractiveObject* Current();

    static bool SelectionBlocked() { return _selectionBlocked; }
    static void SelectionBlocked(bool value) { _selectionBlocked = value; }
    /// Sets the switch and raises `OnInputBlockChange`.
    static void BlockInteraction();
    /// Clears the switch and raises `OnInputBlockChange`.
    static void UnblockInteraction();

    template <class V>
    void Fields(V& v)
    {
        engine::Selectable::Fields(v);
        v("targetObject", targetObject);
        v("controller", controller);
    }

    /// The accessor's selection-changed event.
    engine::Event<SelectableInteractiveObject*, SelectionHelper::UISelectionState> m_onSelectionChanged;
    engine::Ref<InteractiveObject> targetObject;
    /// Passed to the object; may be empty.
    engine::Ref<StageTimeObjectController> controller;
    bool IsSelected = false;
    engine::Event<SelectableInteractiveObject*> OnSelected;
    engine::Event<SelectableInteractiveObject*> OnDeselected;

    /// `SelectionBlocked` changed.
    static inline engine::Event<> OnInputBlockChange;

private:
    engine::Selectable* Navigable(engine::Selectable* neighbour) const;
    void OnBlockChanged();

    static inline bool _selectionBlocked = false;
    static inline engine::Ref<SelectableInteractiveObject> selectedWithoutEventSystem;
};

}  // namespace holms
