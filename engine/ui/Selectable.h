#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
/// A UI control that can be selected and used with a pad, a keyboard or a pointer. The event system
/// tells it when it gains or loses the selection and when a submit reaches it; pad navigation moves to
/// the neighbour named for that side.
class Selectable : public Behaviour
{
public:
    enum class NavigationMode : int
    {
        None = 0,
        /// The neighbours are the four named below.
        Explicit = 4,
    };

    /// The event system made this control's object the selected one.
    virtual void OnSelect() {}
    /// The selection moved away from this control's object.
    virtual void OnDeselect() {}
    /// A submit reached this control while its object was selected.
    virtual void OnSubmit() {}

    /// The neighbour on that side; null without navigation, without one, or when it is gone.
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    /// Interactable is the control's own switch; an inactive or disabled control is not used at all.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    template <class V>
    void Fields(V& v)
    {
        v("interactable", interactable);
        v("navigationMode", navigationMode);
        v("selectOnLeft", selectOnLeft);
        v("selectOnRight", selectOnRight);
        v("selectOnUp", selectOnUp);
        v("selectOnDown", selectOnDown);
    }

    bool interactable = true;
    NavigationMode navigationMode = NavigationMode::Explicit;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;

private:
    Selectable* Neighbour(const Ref<Selectable>& side) const;
};

ENUM_NAMES(Selectable::NavigationMode, None, Explicit)

}  // namespace engine
