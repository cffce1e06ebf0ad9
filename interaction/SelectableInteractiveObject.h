#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace holms
{
class InteractiveObject;
class StageTimeObjectController;

/// A UI selectable that stands for an interactive object on the overworld map: selecting it offers the
/// object, submitting uses it. One static switch (`SelectionBlocked`) holds every one of them while the
/// map's boat travels or a level is being entered.
///
/// The engine's event system only stores its selection, so `Select` here is what moves it: the
/// previously selected object's selectable hears its deselection first, then this one its selection.
class SelectableInteractiveObject : public engine::Selectable
{
public:
    void OnDestroy() override;

    static bool SelectionBlocked() { return _selectionBlocked; }
    static void SelectionBlocked(bool value) { _selectionBlocked = value; }
    static void BlockInteraction();
    static void UnblockInteraction();

    /// The base selectable is interactable and selection is not blocked.
    bool IsInteractable() const { return engine::Selectable::IsInteractable() && !_selectionBlocked; }
    bool IsSelected() const { return isSelected; }

    /// Makes this object the UI selection; nothing when it is selected already.
    void Select();
    /// Uses the target object unless input is blocked, a level is loading or selection is blocked.
    void OnSubmit();
    /// The selectable currently selected, or null.
    static SelectableInteractiveObject* Current();

    template <class V>
    void Fields(V& v)
    {
        engine::Selectable::Fields(v);
        v("targetObject", targetObject);
        v("controller", controller);
    }

    engine::Ref<InteractiveObject> targetObject;
    engine::Ref<StageTimeObjectController> controller;

    engine::Event<SelectableInteractiveObject*> OnSelected;
    engine::Event<SelectableInteractiveObject*> OnDeselected;
    /// `SelectionBlocked` changed.
    static inline engine::Event<> OnInputBlockChange;

private:
    void OnSelect();
    void OnDeselect();

    bool isSelected = false;
    static inline bool _selectionBlocked = false;
    // The selection when the scene has no event system.
    static inline engine::Ref<SelectableInteractiveObject> selectedWithoutEventSystem;
};

}  // namespace holms
