#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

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

/// The tints of a control's visual states and how long a change of tint takes.
struct ColorBlock
{
    template <class V>
    void Fields(V& v)
    {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
        v("fadeDuration", fadeDuration);
    }

    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    /// Seconds.
    float fadeDuration = 0.1f;
};

/// A UI control that can be selected and used with a pad, a keyboard or a pointer.
///
/// The visual state follows the control: disabled when not interactable, pressed while a pointer holds
/// it, highlighted while it is the event system's selection, else normal. Every change goes through
/// `DoStateTransition`, which derived controls extend (the stand-in only records the state).
class Selectable : public Behaviour
{
public:
    enum class SelectionState : int32_t
    {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Disabled = 3,
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Interactable is the control's own switch; an inactive or disabled control is not used at all.
    virtual bool IsInteractable() const { return interactable; }
    /// Every canvas group on the control's object and above it allows interaction. Pad and keyboard
    /// navigation and submits go only to controls that are interactable and allowed.
    bool GroupsAllowInteraction() const;
    void SetInteractable(bool value);
    const Navigation& GetNavigation() const { return navigation; }
    void SetNavigation(const Navigation& value) { navigation = value; }
    const ColorBlock& GetColors() const { return colors; }
    void SetColors(const ColorBlock& value) { colors = value; }

    SelectionState GetCurrentSelectionState() const { return currentSelectionState; }
    /// Makes this control the current event system's selection (nothing without one).
    void Select();
    /// The event system calls these when the selection moves onto or off this control's object.
    virtual void OnSelect();
    virtual void OnDeselect();
    /// A pointer went down on or up from the control.
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    /// A submit reached this control while its object was selected.
    virtual void OnSubmit() {}

    /// Where explicit navigation leads; null when there is no target or the mode is not `Explicit`
    /// (the stand-in has no layout to navigate automatically by).
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;

    template <class V>
    void Fields(V& v)
    {
        v("interactable", interactable);
        v("navigation", navigation);
        v("colors", colors);
    }

    bool interactable = true;
    Navigation navigation;
    ColorBlock colors;

protected:
    /// Applies the visual state; `instant` skips the tint's fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Recomputes the visual state and transitions when it changed.
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    /// The state the control's flags give.
    SelectionState ComputeSelectionState() const;

    SelectionState currentSelectionState = SelectionState::Normal;
    bool hasSelection = false;
    bool isPointerDown = false;

private:
    Selectable* Target(const Ref<Selectable>& target) const;
};
ENUM_NAMES(Selectable::SelectionState, Normal, Highlighted, Pressed, Disabled)

}  // namespace engine
