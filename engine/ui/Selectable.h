#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class Selectable;

/// How pad and keyboard navigation leaves a control; with `Explicit` the four targets say where.
struct Navigation
{
    enum class Mode : int32_t
    {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        Automatic = 3,
        Explicit = 4,
    };

    template <class V>
    void Fields(V& v)
    {
        v("mode", mode);
        v("selectOnUp", selectOnUp);
        v("selectOnDown", selectOnDown);
        v("selectOnLeft", selectOnLeft);
        v("selectOnRight", selectOnRight);
    }

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};
ENUM_NAMES(Navigation::Mode, None, Horizontal, Vertical, Automatic, Explicit)

/// A UI control that can be selected and used with a pad, a keyboard or a pointer. The event system
/// tells it when it gains or loses the selection and when a submit reaches it.
class Selectable : public Behaviour
{
public:
    /// The event system made this control's object the selected one.
    virtual void OnSelect() {}
    /// The selection moved away from this control's object.
    virtual void OnDeselect() {}
    /// A submit reached this control while its object was selected.
    virtual void OnSubmit() {}

    /// The explicit target on that side; null unless the navigation is `Explicit` (the stand-in does
    /// not work out automatic, horizontal or vertical neighbours) or when the target is gone.
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    /// Interactable is the control's own switch; an inactive or disabled control is not used at all.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// The navigation is kept as set; the stand-in does not navigate by itself.
    const Navigation& GetNavigation() const { return navigation; }
    void SetNavigation(const Navigation& value) { navigation = value; }

    template <class V>
    void Fields(V& v)
    {
        v("interactable", interactable);
        v("navigation", navigation);
    }

    bool interactable = true;
    Navigation navigation;
};

}  // namespace engine
